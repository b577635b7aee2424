/*
 * Checks the administrator password from rule to dialog: the length and confirmation check, the
 * hashes kept in the settings store, and the login and change-password forms that use them. The
 * fixture swaps in an in-memory settings store and scripted dialogs, and loads the message table
 * so that message numbers can be compared with the texts shown. Tests that log in also install
 * their own AppState, whose AdministratorMode shows whether the login succeeded. SetSettings and
 * SetApp replace program-wide pointers, so each test has to put the previous one back before its
 * local objects go.
 */
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/Login.h"
#include "app/widgets/FormRegistry.h"
#include "app/engine/Messages.h"
#include "app/engine/Password.h"
#include "platform/Database.h"
#include "platform/SettingsStore.h"
#include "support/TestSupport.h"
#include "platform/UserDialogs.h"

using namespace kesto;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with an empty store and no
// password. The member order matters: scope refers to dialogs, so it is declared after it and
// destroyed before it.
struct PasswordFixture : ::testing::Test {
    MemorySettings store;
    SettingsStore* prev = nullptr;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    // The questions and messages come from the demo's message table.
    test::ProgramFolder dir;
    Database settings{QStringLiteral("password-settings")};
    void SetUp() override {
        // The store is a member of this fixture, so the pointer it replaces is kept for TearDown;
        // otherwise later code would reach a destroyed store.
        prev = SetSettings(&store);
        dir.MakeSettingsDb(QStringLiteral("db2.mdb"), true);
        ASSERT_TRUE(settings.Open(dir.File(QStringLiteral("db2.mdb"))));
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, 1, loadNotes));
    }
    void TearDown() override {
        // The table is global and outlives the fixture, so it is emptied for the next test.
        MessageTable.clear();
        SetSettings(prev);
    }
};

}  // namespace

TEST(PasswordRules, LengthAndConfirmation) {
    struct Case {
        const char* password;
        const char* confirmation;
        int message;
    };
    // Lengths 5 and 11 are the accepted edges: 4 and 0 give 223, 12 gives 224. A confirmation that
    // differs only in case gives 225, so the comparison is case-sensitive. 0 means accepted.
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

// The program carries no service code: none is accepted (the former built-in
// one included) until an installation configures its own, kept as a hash.
TEST_F(PasswordFixture, ServiceCodeWorksOnlyWhereConfigured) {
    for (const char* code : {"KESTO-SRV-1", "12345678901", "K3sto-Srv01", ""})
        EXPECT_FALSE(AcceptLogin(QString::fromLatin1(code))) << code;
    EXPECT_FALSE(store.Value(QString::fromLatin1(kServiceCodeHashKey), {}).isValid()) << "nothing seeded";
    ASSERT_TRUE(StoreServiceCode(QStringLiteral("K3sto-Srv01")));
    const QString stored = store.Value(QString::fromLatin1(kServiceCodeHashKey), {}).toString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2")));
    EXPECT_FALSE(stored.contains(QStringLiteral("K3sto-Srv01")));
    EXPECT_TRUE(CheckServiceCode(QStringLiteral("K3sto-Srv01")));
    EXPECT_TRUE(AcceptLogin(QStringLiteral("K3sto-Srv01")));
    EXPECT_FALSE(CheckServiceCode(QStringLiteral("KESTO-SRV-1")));
    // The configured code without its last character: a matching beginning is not enough.
    EXPECT_FALSE(CheckServiceCode(QStringLiteral("K3sto-Srv0")));
    EXPECT_FALSE(StoreServiceCode(QStringLiteral("short")));
}

// A fresh installation (no password): the login offers to set the password and
// logs the administrator in with it; declined, nothing changes.
TEST_F(PasswordFixture, FirstLoginOffersToSetThePassword) {
    AppState state;
    AppState* prevApp = SetApp(&state);
    const QList<QWidget*> formsBefore = RegisteredForms();
    TF_Login dlg;
    dlg.show();
    dlg.Edit2->setText(QStringLiteral("KESTO-SRV-1"));
    dlg.BitBtn1Click();  // declined (no scripted Yes)
    EXPECT_FALSE(state.AdministratorMode);
    ASSERT_FALSE(dialogs.Log().empty());
    EXPECT_EQ(dialogs.Log()[0].kind, "yesno");
    EXPECT_TRUE(dialogs.Log()[0].text.contains("password")) << qPrintable(dialogs.Log()[0].text);
    EXPECT_FALSE(HasAdminPassword());

    dialogs.Clear();
    dialogs.AnswerYes(true);
    // Queued before the call below because OfferFirstPassword does not return until the password
    // form is done. The lambda runs in the event loop inside that call and plays the user, filling
    // in both boxes and confirming.
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(F_ChangePass && F_ChangePass->isVisible());
        EXPECT_EQ(F_ChangePass->parentWidget(), F_Login ? static_cast<QWidget*>(F_Login) : nullptr);
        F_ChangePass->Edit1->setText(QStringLiteral("first1"));
        F_ChangePass->Edit2->setText(QStringLiteral("first1"));
        F_ChangePass->BitBtn1Click();
    });
    // The lambda compares the form's parent with F_Login, so the global must point to this dialog
    // during the call. It is cleared afterwards because dlg is a local object.
    F_Login = &dlg;
    EXPECT_TRUE(dlg.OfferFirstPassword());
    F_Login = nullptr;
    EXPECT_TRUE(state.AdministratorMode);
    EXPECT_TRUE(HasAdminPassword());
    EXPECT_TRUE(AcceptLogin(QStringLiteral("first1")));
    EXPECT_FALSE(dlg.OfferFirstPassword()) << "asked only while no password is set";
    delete F_ChangePass;
    for (QWidget* w : RegisteredForms())
        if (!formsBefore.contains(w)) delete w;
    SetApp(prevApp);
}

TEST_F(PasswordFixture, ChangeDialogKeepsOpenWhenThePasswordCannotBeStored) {
    TF_ChangePass dlg;
    dlg.show();
    dlg.Edit1->setText(QStringLiteral("abcd"));
    dlg.Edit2->setText(QStringLiteral("abcd"));
    EXPECT_FALSE(dlg.BitBtn1Click());
    // value(0) gives an empty string when no message was shown, so a missing message fails the
    // comparison instead of indexing out of range.
    EXPECT_EQ(dialogs.Messages().value(0), GetMessage(223));

    store.failWrites = true;
    dlg.Edit1->setText(QStringLiteral("goodpass"));
    dlg.Edit2->setText(QStringLiteral("goodpass"));
    EXPECT_FALSE(dlg.BitBtn1Click());
    EXPECT_TRUE(dlg.isVisible());
    // The log was not cleared, so the count is the length message from the first attempt plus one
    // for the failed write.
    EXPECT_EQ(dialogs.Messages().size(), 2);
    EXPECT_FALSE(AcceptLogin(QStringLiteral("goodpass")));

    store.failWrites = false;
    // The boxes are not filled again, so this success also shows that the failed attempt kept the
    // typed password.
    EXPECT_TRUE(dlg.BitBtn1Click());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(AcceptLogin(QStringLiteral("goodpass")));
}

TEST_F(PasswordFixture, LoginSetsAdministratorModeOnlyForTheRightPassword) {
    AppState state;
    AppState* prevApp = SetApp(&state);
    const QList<QWidget*> formsBefore = RegisteredForms();
    // Stored before the dialog is used, since with no password set the login would offer to create
    // one instead of refusing the wrong entry.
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
