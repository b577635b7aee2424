#include "BenchMain.h"

#include "platform/Locale.h"

namespace kesto::bench {

BenchEnvironment::BenchEnvironment(int& argc, char** argv) : app_(argc, argv) {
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
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace kesto::bench
