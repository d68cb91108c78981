#include "platform/opendialog.h"

#include "platform/form.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace platform {
namespace {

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
        QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
        if (!open || !typed.contains(QLatin1Char('"')))
            return;
        const QFileInfo file(literalPath(typed));
        open->setEnabled(fileMode() != ExistingFile || file.exists());
    }

    QString m_literal;
};

} // namespace

OpenDialog::OpenDialog(QWidget* owner)
    : QObject(owner)
    , m_owner(owner)
{
}

QStringList OpenDialog::nameFilters(const QString& stored)
{
    QStringList filters;
    const QStringList parts = stored.split(QLatin1Char('|'));
    // A description left without patterns at the end offers nothing and is dropped.
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2) {
        const QStringList patterns = parts.at(at + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        filters << QStringLiteral("%1 (%2)").arg(parts.at(at), patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

bool OpenDialog::execute()
{
    SingleFileDialog dialog(m_owner ? desktopWindow(m_owner) : nullptr, m_title);
    dialog.setObjectName(objectName());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The list shows each type by its description alone, patterns hidden.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(m_fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = nameFilters(m_filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!m_defaultExt.isEmpty())
        dialog.setDefaultSuffix(m_defaultExt);

    // The last file confirmed is offered again in its folder; before the first,
    // the dialog opens on the initial folder, or else the working directory.
    const QString last = QDir::fromNativeSeparators(m_fileName);
    if (!last.isEmpty()) {
        const QFileInfo info(last);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.absoluteFilePath());
    } else {
        dialog.setDirectory(m_initialDir.isEmpty() ? QDir::currentPath() : m_initialDir);
    }

    dialog.takeNamesLiterally();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QString chosen = dialog.literalChoice();
    if (chosen.isEmpty()) {
        const QStringList selected = dialog.selectedFiles();
        if (selected.isEmpty())
            return false;
        chosen = selected.first();
    }
    m_fileName = QDir::toNativeSeparators(chosen);
    // The chosen file's folder becomes the working folder, as with the desktop's
    // own dialog: a program started next, given the file's bare name, finds it
    // there.
    QDir::setCurrent(QFileInfo(chosen).absolutePath());
    return true;
}

} // namespace platform
