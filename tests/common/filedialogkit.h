#pragma once

// Drives Qt's own file dialog while a program shows it modally. The test sets up a
// FileDialogDriver, then clicks whatever opens the dialog; the driver polls from
// the dialog's event loop until the dialog is there and its step has been carried
// out: a file picked from the list, a name typed into the name box, or Cancel.

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace testkit {

// One step on the open dialog; returns false to be called again later (the list
// is filled by a background thread), true once done.
using DialogStep = std::function<bool(QFileDialog&)>;

class FileDialogDriver : public QObject {
public:
    explicit FileDialogDriver(DialogStep step, int timeoutMs = 15000)
        : m_step(std::move(step))
        , m_timeoutMs(timeoutMs)
    {
        connect(&m_poll, &QTimer::timeout, this, &FileDialogDriver::poll);
        m_poll.start(10);
        m_clock.start();
    }

    // Whether a dialog was met and the step carried out on it.
    bool done() const { return m_done; }
    // The dialog met, while it exists.
    QString dialogName() const { return m_dialogName; }
    QString shownName() const { return m_shownName; }
    QString shownFolder() const { return m_shownFolder; }
    QStringList nameFilters() const { return m_nameFilters; }
    // The dialog's title and the caption of its Cancel button, as the user read them.
    QString title() const { return m_title; }
    QString cancelText() const { return m_cancelText; }

    static QLineEdit* nameBox(QFileDialog& dialog)
    {
        return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    }

    static bool press(QFileDialog& dialog, QDialogButtonBox::StandardButton which)
    {
        auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* button = box ? box->button(which) : nullptr;
        if (!button || !button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

private:
    void poll()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (m_clock.elapsed() > m_timeoutMs)
                m_poll.stop();
            return;
        }
        if (m_dialogName.isNull()) {
            m_dialogName = dialog->objectName();
            m_shownName = nameBox(*dialog)->text();
            m_shownFolder = dialog->directory().absolutePath();
            m_nameFilters = dialog->nameFilters();
            m_title = dialog->windowTitle();
            if (auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
                if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
                    m_cancelText = cancel->text();
            // A desktop makes a new modal dialog the active window; the offscreen
            // platform only does when asked.
            dialog->activateWindow();
        }
        if (m_step(*dialog)) {
            m_done = true;
            m_poll.stop();
        } else if (m_clock.elapsed() > m_timeoutMs) {
            // Never leave a test hanging on a dialog the step could not handle.
            m_poll.stop();
            dialog->reject();
        }
    }

private:
    DialogStep m_step;
    int m_timeoutMs;
    QTimer m_poll;
    QElapsedTimer m_clock;
    bool m_done = false;
    QString m_dialogName;
    QString m_shownName;
    QString m_shownFolder;
    QStringList m_nameFilters;
    QString m_title;
    QString m_cancelText;
};

// Types `text` into the name box and presses Open. The typing waits until the box
// has the focus, as a user's does: while it has not, the dialog writes the name of
// a file that the typed text matches in the list into the box.
inline DialogStep typeName(const QString& text)
{
    return [text](QFileDialog& dialog) {
        QLineEdit* box = FileDialogDriver::nameBox(dialog);
        if (!box || !dialog.isActiveWindow())
            return false;
        box->setFocus();
        if (!box->hasFocus())
            return false;
        box->setText(text);
        return FileDialogDriver::press(dialog, QDialogButtonBox::Open);
    };
}

// The same in a save dialog, whose button is Save.
inline DialogStep typeNameToSave(const QString& text)
{
    return [text](QFileDialog& dialog) {
        QLineEdit* box = FileDialogDriver::nameBox(dialog);
        if (!box || !dialog.isActiveWindow())
            return false;
        box->setFocus();
        if (!box->hasFocus())
            return false;
        box->setText(text);
        return FileDialogDriver::press(dialog, QDialogButtonBox::Save);
    };
}

// Goes to the file's folder, clicks the file in the list once the list shows it,
// and presses Open once the list has it selected. The click is made only once:
// a second one would be a double click, which opens the file by itself.
inline DialogStep pickFile(const QString& path)
{
    auto clicked = std::make_shared<bool>(false);
    return [path, clicked](QFileDialog& dialog) {
        const QFileInfo file(path);
        if (dialog.directory().absolutePath() != file.absolutePath())
            dialog.setDirectory(file.absolutePath());
        auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
        auto* model = list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
        if (!model)
            return false;
        const QModelIndex item = model->index(file.absoluteFilePath());
        if (!*clicked) {
            if (!dialog.isActiveWindow())
                return false;
            const QRect place = item.isValid() ? list->visualRect(item) : QRect();
            if (!place.isValid() || !list->viewport()->rect().contains(place.center()))
                return false;
            list->setFocus();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
            *clicked = true;
        }
        // What Open takes is the list's selection, whether or not the name box
        // (which keeps the focus on some desktops) shows it.
        const QModelIndexList chosen = list->selectionModel()->selectedRows();
        if (chosen.size() != 1 || chosen.first() != item)
            return false;
        return FileDialogDriver::press(dialog, QDialogButtonBox::Open);
    };
}

inline DialogStep cancel()
{
    return [](QFileDialog& dialog) {
        return FileDialogDriver::press(dialog, QDialogButtonBox::Cancel);
    };
}

} // namespace testkit
