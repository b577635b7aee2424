/*
 * Sets up the environment the benchmark programs share and runs their registered benchmarks. The
 * constructor hands out addresses of members, so the destructor withdraws them before those
 * members are destroyed.
 */
#include "BenchMain.h"

#include "platform/Locale.h"

namespace kesto::bench {

namespace {

bool UseOffscreenPlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return false;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

}  // namespace

BenchEnvironment::BenchEnvironment(int& argc, char** argv) : offscreen_(UseOffscreenPlatform()), app_(argc, argv) {
    UseDotDecimalSeparator();
    SetDialogs(&dialogs);
    SetSettings(&settings_);
    SetApp(&state_);
}

BenchEnvironment::~BenchEnvironment() {
    SetApp(nullptr);
    SetSettings(nullptr);
    SetDialogs(nullptr);
}

int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken its own flags out of argc, so whatever remains is unrecognised.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace kesto::bench
