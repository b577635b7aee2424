#pragma once
// What every benchmark program sets up before it measures: an application
// object (a Gui one, on the offscreen platform unless another is set, so that
// drawings can write text), scripted user dialogs, a settings store in memory
// and an empty application state, all living as long as the program.

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "app/engine/AppState.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"

namespace kesto::bench {

class BenchEnvironment {
public:
    BenchEnvironment(int& argc, char** argv);
    ~BenchEnvironment();
    ScriptedDialogs dialogs;

private:
    bool offscreen_;  // set before the application is made
    QGuiApplication app_;
    MemorySettings settings_;
    AppState state_;
};

// Runs the registered benchmarks; non-zero when the arguments are wrong.
int RunBenchmarks(int argc, char** argv);

}  // namespace kesto::bench

#define KESTO_BENCHMARK_MAIN()                                          \
    int main(int argc, char** argv) {                                   \
        kesto::bench::BenchEnvironment environment(argc, argv);         \
        return kesto::bench::RunBenchmarks(argc, argv);                 \
    }
