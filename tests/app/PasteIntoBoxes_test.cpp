// A paste into any box of any form a user reaches, whatever the clipboard
// holds: nothing at all (an empty clipboard, or one whose owner has gone),
// no clipboard data, a text, a picture, another program's own data. Nothing
// ends the program; a text arrives in a multi-line box, and data that is no
// text leaves the box as it was.
#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

#include "app/EveryForm.h"

using namespace kesto;

namespace {

struct ClipboardContent {
    const char* name;
    std::function<void(QClipboard*)> put;
    bool text;
};

const QString kPasted = QStringLiteral("Pasted 1");

const ClipboardContent kContents[] = {
    {"data with no format", [](QClipboard* c) { c->setMimeData(new QMimeData); }, false},
    {"no data", [](QClipboard* c) { c->clear(); }, false},
    {"a text", [](QClipboard* c) { c->setText(kPasted); }, true},
    {"a picture",
     [](QClipboard* c) {
         QImage image(4, 4, QImage::Format_RGB32);
         image.fill(Qt::red);
         c->setImage(image);
     },
     false},
    {"another program's data",
     [](QClipboard* c) {
         auto* data = new QMimeData;
         data->setData(QStringLiteral("application/x-other-program"), QByteArray("\x01\x02\x03", 3));
         c->setMimeData(data);
     },
     false},
};

QString TextOf(QWidget* box) {
    if (auto* e = qobject_cast<QLineEdit*>(box)) return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(box)) return e->toPlainText();
    if (auto* e = qobject_cast<QTextEdit*>(box)) return e->toPlainText();
    return {};
}

class PasteIntoBoxes : public test::EveryFormFixture {};

TEST_F(PasteIntoBoxes, EveryBoxTakesWhateverTheClipboardHolds) {
    ReachEveryForm();
    HideAll();
    QClipboard* clipboard = QGuiApplication::clipboard();
    int multiLine = 0, oneLine = 0;
    QStringList faults;
    for (QWidget* form : RegisteredForms()) {
        if (!form->isWindow()) continue;
        SCOPED_TRACE(form->objectName().toStdString());
        closer_.stop();
        form->show();
        QCoreApplication::processEvents();
        if (!form->isVisible()) {
            closer_.start(20);
            continue;
        }
        spared_ = form;
        closer_.start(20);
        test::ForEachPage(form, [&](const QString& page) {
            for (QWidget* box : form->findChildren<QWidget*>()) {
                if (box->window() != form || !box->isVisible() || !box->isEnabled()) continue;
                auto* line = qobject_cast<QLineEdit*>(box);
                auto* plain = qobject_cast<QPlainTextEdit*>(box);
                auto* rich = qobject_cast<QTextEdit*>(box);
                if (qobject_cast<QTextBrowser*>(box)) rich = nullptr;  // a page to read
                if (line && (line->isReadOnly() || qobject_cast<QAbstractItemView*>(
                                                      box->parentWidget() ? box->parentWidget()->parentWidget() : nullptr)))
                    continue;
                if (!line && !plain && !rich) continue;
                // A multi-line box the form opens for editing on request (Help's Change).
                const bool wasReadOnly = plain ? plain->isReadOnly() : rich ? rich->isReadOnly() : false;
                if (plain) plain->setReadOnly(false);
                if (rich) rich->setReadOnly(false);
                (line ? oneLine : multiLine)++;
                for (const ClipboardContent& c : kContents) {
                    const QString where = QStringLiteral("%1%2 / %3, %4")
                                              .arg(form->objectName(), page.isEmpty() ? QString() : " " + page,
                                                   box->objectName(), QString::fromLatin1(c.name));
                    c.put(clipboard);
                    QApplication::setActiveWindow(form);
                    box->setFocus();
                    const QString before = TextOf(box);
                    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                    QCoreApplication::processEvents();
                    const QString after = TextOf(box);
                    if (line) continue;  // a one-line box may refuse the letters; it only must not fail
                    if (c.text && !after.contains(kPasted))
                        faults << where + ": the text did not arrive (\"" + after + "\")";
                    if (!c.text && after != before) faults << where + ": the box changed to \"" + after + "\"";
                }
                if (plain) plain->setReadOnly(wasReadOnly);
                if (rich) rich->setReadOnly(wasReadOnly);
            }
        });
        spared_ = nullptr;
        form->hide();
        QCoreApplication::processEvents();
    }
    clipboard->clear();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    // Header / Trailer, Letterhead, Clients and suppliers and Help at least.
    EXPECT_GE(multiLine, 4);
    EXPECT_GE(oneLine, 40);
}

}  // namespace
