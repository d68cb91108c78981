#pragma once

// One animation program's real window with its driver and its classroom, for the
// tests of the classroom keys and of the help.

#include "testkit.h"

#include "demos.h"

#include <platform/classroom/classroom.h>

#include <QString>
#include <QTest>
#include <QWidget>
#include <memory>

namespace testkit {

struct Lesson {
    explicit Lesson(const QString& program, bool clockByHand = true)
        : demo(demos::create(program))
        , classroom(demo->form(), platform::ProgramKind::Animation, demo.get())
    {
        if (clockByHand)
            platform::driveByHand(demo->timer());
        demo->canvas().setRecording(true);
    }

    // Shows the window as the options say and waits until it is active.
    [[nodiscard]] bool open(const platform::ClassroomOptions& options = {})
    {
        classroom.show(options);
        QWidget* shown = window();
        if (!QTest::qWaitForWindowExposed(shown))
            return false;
        shown->activateWindow();
        return QTest::qWaitForWindowActive(shown);
    }

    QWidget* window() const { return classroom.stage() ? classroom.stage() : &demo->form(); }

    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(testkit::windowOf(window()), code, modifiers);
    }

    QWidget* control(const char* name) const { return demo->form().findChild<QWidget*>(name); }

    std::unique_ptr<platform::Demonstration> demo;
    platform::Classroom classroom;
};

} // namespace testkit
