#pragma once
// A print into a file lands whole or not at all. While a PrintedFile lives,
// a printer that writes a file (a PDF) writes it into a new file beside the
// one chosen; PutInPlace puts that file in the chosen one's place only once
// the painter has ended and the document is whole. A device chosen as the
// file (such as a pipe) gets the whole document copied in. Whatever was not
// put in place is removed. A printer that prints on paper is left as it is.

#include <QString>

class QPrinter;

namespace kesto {

class PrintedFile {
public:
    explicit PrintedFile(QPrinter& printer);
    // Removes a new file not put in place and gives the printer back the
    // file it was given.
    ~PrintedFile();
    PrintedFile(const PrintedFile&) = delete;
    PrintedFile& operator=(const PrintedFile&) = delete;

    // Whether the printer writes a file.
    bool IntoFile() const { return !target_.isEmpty(); }
    // False when there is nothing to print into: a folder stands in the
    // chosen file's place, or no new file could be made beside it.
    bool Ready() const { return ready_; }
    // After the painter ended (`ended` its result): for a file, true when the
    // whole document took the chosen file's place; else `ended`.
    bool PutInPlace(bool ended);
    // The failure as the user is told it: the chosen file and the cause.
    QString Failure() const;

private:
    void Discard();

    QPrinter& printer_;
    QString target_;   // the file chosen, as the printer was given it
    QString written_;  // the file the chosen one stands for (a link followed)
    QString part_;     // the new file being printed into
    bool ready_ = true;
};

}  // namespace kesto
