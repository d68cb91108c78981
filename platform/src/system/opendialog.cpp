#include "platform/system/opendialog.h"

#include "platform/widgets/form.h"

#include "system/singlefiledialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace platform {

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
