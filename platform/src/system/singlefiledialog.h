#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

// Qt's dialog reads a typed text that holds a double quote as a list of quoted
// names ("a" "b"), even where it asks for one file, so that `say "hi".qub` would
// become the file `hi`. This dialog asks for one file, and a typed text holding a
// quote is that file's name as it stands, relative to the folder shown unless it
// is a full path. Texts without a quote go Qt's own way.
class SingleFileDialog : public QFileDialog {
public:
    SingleFileDialog(QWidget* parent, const QString& title)
        : QFileDialog(parent, title)
    {
    }

    // Connects to the name box once the dialog has made it, after Qt's own
    // handling of its changes, which would judge a name holding quotes as a list.
    void takeNamesLiterally()
    {
        if (QLineEdit* box = nameBox())
            connect(box, &QLineEdit::textChanged, this, [this] { judgeQuotedName(); });
    }

    // The file confirmed from a typed text holding a quote; empty otherwise.
    QString literalChoice() const { return m_literal; }

protected:
    void accept() override
    {
        const QString typed = nameBox() ? nameBox()->text() : QString();
        if (!typed.contains(QLatin1Char('"'))) {
            QFileDialog::accept();
            return;
        }
        const QFileInfo file(literalPath(typed));
        if (file.isDir()) {
            // As with any folder's name: the dialog goes there.
            setDirectory(file.absoluteFilePath());
            nameBox()->clear();
            return;
        }
        if (acceptMode() == AcceptSave && file.exists() && !testOption(DontConfirmOverwrite)) {
            //: Qt's own dialog asks this in the same case: copy Qt's translation
            //: of it (qtbase_<code>.ts), so that both read alike.
            const QString question =
                QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                    .arg(file.fileName());
            if (QMessageBox::warning(this, windowTitle(), question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
                return;
        }
        if (fileMode() == ExistingFile && !file.exists()) {
            //: Qt's own dialog says this in the same case: copy Qt's translation
            //: of it (qtbase_<code>.ts), so that both read alike.
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1\nFile not found.\nPlease verify the "
                                                 "correct file name was given.")
                                     .arg(file.fileName()));
            return;
        }
        m_literal = file.absoluteFilePath();
        // Past QFileDialog's own accept, which would read the name as a list again.
        QDialog::accept(); // NOLINT(bugprone-parent-virtual-call)
    }

private:
    QLineEdit* nameBox() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    QString literalPath(const QString& typed) const
    {
        QString path = QDir::cleanPath(directory().absoluteFilePath(typed));
        if (!defaultSuffix().isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + defaultSuffix();
        return path;
    }

    void judgeQuotedName()
    {
        const QString typed = nameBox()->text();
        auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* open = buttons
            ? buttons->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save
                                                         : QDialogButtonBox::Open)
            : nullptr;
        if (!open || !typed.contains(QLatin1Char('"')))
            return;
        const QFileInfo file(literalPath(typed));
        open->setEnabled(fileMode() != ExistingFile || file.exists());
    }

    QString m_literal;
};

} // namespace platform
