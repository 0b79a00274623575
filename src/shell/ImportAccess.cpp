/*
 * Brings books of the Access format into the program in two ways: from a file chosen in the
 * dialog, which replaces the present books, or from the database file found at start, which is
 * imported in place. Each path asks a yes/no question through the context's message boxes. Each
 * then runs the import inside app.guarded, so a thrown failure becomes a message under kTitle. An
 * ImportProgressBar lives in an inner block around the import, so its dialog is deleted before the
 * summary message appears.
 */
#include "shell/ImportAccess.h"

#include "data/AppContext.h"
#include "import/AccessImport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

#include <memory>

namespace {

const QString kTitle = QStringLiteral("Import Access Database");

// A progress bar over the rows of all tables, kept up to date while the
// import runs in this thread.
class ImportProgressBar {
public:
    ImportProgressBar(QWidget* parent, qint64 total) : dialog_(new QProgressDialog(parent))
    {
        dialog_->setObjectName(QStringLiteral("ImportProgress"));
        dialog_->setWindowTitle(kTitle);
        // Without a cancel button the dialog offers no way to stop, and the callback never checks
        // for one.
        dialog_->setCancelButton(nullptr);
        dialog_->setWindowModality(Qt::ApplicationModal);
        // A zero minimum duration shows the dialog at once. With autoClose and autoReset off, it
        // stays up at the maximum while later callback calls still change its label.
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        // A total of zero would give a 0..0 range, which QProgressDialog draws as a busy
        // indicator; clamping makes it 0..1, a plain bar.
        dialog_->setRange(0, int(std::max<qint64>(total, 1)));
        dialog_->setMinimumWidth(420);
        dialog_->show();
        // Lets the event loop paint the dialog before the import keeps this thread busy.
        QApplication::processEvents();
    }
    // The dialog is owned by this object through a raw pointer, so it closes when the bar leaves
    // its block.
    ~ImportProgressBar() { delete dialog_; }

    ImportProgress callback()
    {
        // The third argument, the total, is ignored because the range was fixed in the
        // constructor. An empty table name switches the label to the checking text.
        return [this](const QString& table, qint64 done, qint64) {
            dialog_->setLabelText(table.isEmpty() ? QStringLiteral("Checking the new database…")
                                                  : QStringLiteral("Importing %1…").arg(table));
            dialog_->setValue(int(done));
            // Paints the new value while excluding clicks and keys, so nothing else can be started
            // from the window during the import.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
    }

private:
    QProgressDialog* dialog_;
};

}  // namespace

bool ImportAccessDatabase(AppContext& app, QWidget* parent, const std::function<void()>& beforeReplace)
{
    // An empty path means the dialog was cancelled.
    const QString file = app.dialogs->openFile(kTitle, QDir::homePath(),
                                               QStringLiteral("Access databases (*.accdb *.mdb)"), QString());
    if (file.isEmpty())
        return false;   // cancelled
    bool imported = false;
    app.guarded(
        [&] {
            // The import is made before the question, so anything its constructor throws reaches
            // guarded before the user is asked or anything is replaced.
            AccessImport import(file);
            const QString held = HeldBooks(app.db);
            // When HeldBooks reports nothing, the import goes ahead without asking.
            if (!held.isEmpty() &&
                app.msg(QStringLiteral("The books of this program hold %1. Importing %2 replaces them all; a dated "
                                       "backup of them is made first.\nReplace them?")
                            .arg(held, QDir::toNativeSeparators(file)),
                        kTitle, MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No) != MsgAnswer::Yes)
                return;
            // Runs only after a Yes, or when there are no books, so the caller's screens close
            // only when a replacement really follows.
            if (beforeReplace)
                beforeReplace();
            ImportSummary summary;
            {
                ImportProgressBar bar(parent, import.rowCount());
                summary = ImportIntoProgramDatabase(app, import, true, bar.callback());
            }
            // Reached only if the import returned; a throw leaves this false and guarded shows the
            // error.
            imported = true;
            app.msg(summary.lines().join(u'\n'), kTitle, MsgIcon::Information);
        },
        kTitle);
    return imported;
}

bool OfferImportInPlace(AppContext& app)
{
    const QString path = app.databasePath();
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // A No answer explains the other ways to import and returns false, so the start goes no
    // further.
    if (app.msg(QStringLiteral("The database %1 is a database file of the Access format, which the program does not "
                               "use as it is.\nImport its books into a new database? The file is kept beside it "
                               "under a new name.")
                    .arg(shown),
                kTitle, MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::Yes) != MsgAnswer::Yes) {
        app.msg(QStringLiteral("The database %1 cannot be used: it is a database file of the Access format. Import "
                               "it with \"tenora --import-access\" or from the Database menu.")
                    .arg(shown),
                QStringLiteral("Error"), MsgIcon::Critical);
        return false;
    }
    // guarded's bool becomes the result, so a thrown failure during the import gives false.
    return app.guarded(
        [&] {
            QString kept;
            ImportSummary summary;
            {
                // A second AccessImport on the same path serves only to count rows for the bar's
                // range. The bar has no parent window here.
                ImportProgressBar bar(nullptr, AccessImport(path).rowCount());
                // kept receives the path under which the Access file now sits, for the final
                // message.
                summary = ImportInPlace(path, kept, bar.callback());
            }
            app.msg(summary.lines().join(u'\n') + QStringLiteral("\nThe file of the Access format is kept as %1.")
                                                          .arg(QDir::toNativeSeparators(kept)),
                    kTitle, MsgIcon::Information);
        },
        kTitle);
}
