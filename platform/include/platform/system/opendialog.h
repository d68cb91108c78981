#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// The open-file dialog of a form. It is shown modally over its owner's window and
// remembers the file last confirmed in it: that name is offered again the next
// time, in its own folder, and is still there after a cancelled dialog.
//
// The filter is given as the layouts store it: pairs of a description and its
// patterns, separated by bars, the patterns by semicolons, as in
// "Texts|*.txt;*.TXT;|All files|*". The typed or chosen file need not exist unless
// asked for. The dialog is Qt's own, never the desktop's, so that it looks the same
// everywhere and a test can find it (its object name is this object's) and fill it.
// It asks for one file: a typed name is taken as it stands, double quotes included.
class OpenDialog : public QObject {
    Q_OBJECT

public:
    explicit OpenDialog(QWidget* owner);

    QString filter() const { return m_filter; }
    void setFilter(const QString& filter) { m_filter = filter; }
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    QString initialDir() const { return m_initialDir; }
    void setInitialDir(const QString& folder) { m_initialDir = folder; }
    QString defaultExt() const { return m_defaultExt; }
    void setDefaultExt(const QString& extension) { m_defaultExt = extension; }
    bool fileMustExist() const { return m_fileMustExist; }
    void setFileMustExist(bool must) { m_fileMustExist = must; }

    // The full path of the file last confirmed, in the system's own form (with
    // backslashes on Windows); empty until a file has been confirmed.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& path) { m_fileName = path; }

    // Shows the dialog and waits until it is closed. Returns true when a file was
    // confirmed, which is then the file name, and whose folder is then the process's
    // working folder; a cancel leaves both as they were.
    bool execute();

    // The stored filter as Qt's name filters: "Texts (*.txt *.TXT)", one per pair.
    static QStringList nameFilters(const QString& stored);

private:
    QWidget* m_owner;
    QString m_filter;
    QString m_title;
    QString m_initialDir;
    QString m_defaultExt;
    bool m_fileMustExist = false;
    QString m_fileName;
};

} // namespace platform
