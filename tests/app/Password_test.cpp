#include <QLineEdit>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/Login.h"
#include "app/widgets/FormRegistry.h"
#include "app/engine/Messages.h"
#include "app/engine/Password.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"

using namespace kesto;

namespace {

struct PasswordFixture : ::testing::Test {
    MemorySettings store;
    SettingsStore* prev = nullptr;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    void SetUp() override { prev = SetSettings(&store); }
    void TearDown() override { SetSettings(prev); }
};

}  // namespace

TEST(PasswordRules, LengthAndConfirmation) {
    struct Case {
        const char* password;
        const char* confirmation;
        int message;
    };
    const Case cases[] = {
        {"abcde", "abcde", 0},
        {"abcdefghijk", "abcdefghijk", 0},
        {"abcd", "abcd", 223},
        {"", "", 223},
        {"abcdefghijkl", "abcdefghijkl", 224},
        {"abcdef", "ABCDEF", 225},
        {"abcdef", "abcdefg", 225},
        {"abcd", "xyz", 223},  // the length is checked first
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckNewPassword(QString::fromLatin1(c.password), QString::fromLatin1(c.confirmation)), c.message)
            << c.password << " / " << c.confirmation;
}

TEST_F(PasswordFixture, StoredAsSaltedHashAndVerified) {
    EXPECT_FALSE(AcceptLogin(QStringLiteral("secret1"))) << "nothing stored: no password is accepted";
    ASSERT_TRUE(StoreAdminPassword(QStringLiteral("secret1")));
    const QString stored = store.Value(QString::fromLatin1(kPasswordHashKey), {}).toString();
    EXPECT_FALSE(stored.contains(QStringLiteral("secret1")));
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2")));
    EXPECT_TRUE(AcceptLogin(QStringLiteral("secret1")));
    EXPECT_FALSE(AcceptLogin(QStringLiteral("Secret1")));
    EXPECT_FALSE(AcceptLogin(QString()));
    // The same password hashes differently each time (salted).
    EXPECT_NE(HashSecret(QStringLiteral("secret1")), HashSecret(QStringLiteral("secret1")));
}

TEST_F(PasswordFixture, ServiceCodeDefaultsAndCanBeReplaced) {
    EXPECT_FALSE(CheckServiceCode(QStringLiteral("12345678901")));
    // Without a password stored, the default service code logs in, and is kept
    // only as a hash.
    EXPECT_TRUE(AcceptLogin(QString::fromLatin1(kDefaultServiceCode)));
    const QString seeded = store.Value(QString::fromLatin1(kServiceCodeHashKey), {}).toString();
    EXPECT_TRUE(seeded.startsWith(QStringLiteral("$argon2")));
    EXPECT_FALSE(seeded.contains(QString::fromLatin1(kDefaultServiceCode)));
    ASSERT_TRUE(StoreServiceCode(QStringLiteral("K3sto-Srv01")));
    EXPECT_FALSE(CheckServiceCode(QString::fromLatin1(kDefaultServiceCode)));
    EXPECT_TRUE(CheckServiceCode(QStringLiteral("K3sto-Srv01")));
    EXPECT_TRUE(AcceptLogin(QStringLiteral("K3sto-Srv01")));
    EXPECT_FALSE(CheckServiceCode(QStringLiteral("K3sto-Srv0")));
    EXPECT_FALSE(StoreServiceCode(QStringLiteral("short")));
}

TEST_F(PasswordFixture, ChangeDialogKeepsOpenWhenThePasswordCannotBeStored) {
    TF_ChangePass dlg;
    dlg.show();
    dlg.Edit1->setText(QStringLiteral("abcd"));
    dlg.Edit2->setText(QStringLiteral("abcd"));
    EXPECT_FALSE(dlg.BitBtn1Click());
    EXPECT_EQ(dialogs.Messages().value(0), GetMessage(223));

    store.failWrites = true;
    dlg.Edit1->setText(QStringLiteral("goodpass"));
    dlg.Edit2->setText(QStringLiteral("goodpass"));
    EXPECT_FALSE(dlg.BitBtn1Click());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dialogs.Messages().size(), 2);
    EXPECT_FALSE(AcceptLogin(QStringLiteral("goodpass")));

    store.failWrites = false;
    EXPECT_TRUE(dlg.BitBtn1Click());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(AcceptLogin(QStringLiteral("goodpass")));
}

TEST_F(PasswordFixture, LoginSetsAdministratorModeOnlyForTheRightPassword) {
    AppState state;
    AppState* prevApp = SetApp(&state);
    const QList<QWidget*> formsBefore = RegisteredForms();
    ASSERT_TRUE(StoreAdminPassword(QStringLiteral("right1")));
    TF_Login dlg;
    dlg.show();
    dlg.Edit2->setText(QStringLiteral("wrong1"));
    dlg.BitBtn1Click();
    EXPECT_FALSE(state.AdministratorMode);
    EXPECT_TRUE(dlg.Edit2->text().isEmpty());
    EXPECT_EQ(dialogs.Messages().value(0), GetMessage(222));
    dlg.Edit2->setText(QStringLiteral("right1"));
    dlg.BitBtn1Click();
    EXPECT_TRUE(state.AdministratorMode);
    EXPECT_FALSE(dlg.isVisible());
    // The login made the catalog editors on this state's connections: they go with it.
    for (QWidget* w : RegisteredForms())
        if (!formsBefore.contains(w)) delete w;
    SetApp(prevApp);
}
