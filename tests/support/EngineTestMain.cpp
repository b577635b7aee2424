// The main of the engine's test programs: a headless GUI application (images,
// fonts, painters) without widgets, and every user question answered from a
// script, so no test ever waits for a person.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "platform/Locale.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kesto::UseDotDecimalSeparator();
    kesto::ScriptedDialogs silent;
    kesto::SetDialogs(&silent);
    kesto::MemorySettings settings;
    kesto::SetSettings(&settings);
    // An empty state for the tests that do not install one of their own.
    int result = 0;
    {
        kesto::AppState state;
        kesto::SetApp(&state);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
        kesto::SetApp(nullptr);
    }
    kesto::SetSettings(nullptr);
    kesto::SetDialogs(nullptr);
    return result;
}
