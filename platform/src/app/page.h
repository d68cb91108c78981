#pragma once

// The web page's side of a program's start (Qt for WebAssembly): the page is the
// program's screen, its buttons and its tests call the program's exported
// functions (orvik_command, orvik_status, in page_wasm.cpp), and those act on the
// classroom attached here. On a desktop (page_desktop.cpp) every function here does
// nothing.

class QString;

namespace platform {

class Classroom;
class Demonstration;

namespace page {

// Once the application object exists: the faces embedded in the program, which a
// page has no other way to get, and the style the windows are drawn in.
void prepare();
// From now on the page's buttons and queries act on `classroom`; the page's title
// is the window's caption.
void attach(Classroom* classroom, Demonstration* demonstration, const QString& caption);

} // namespace page
} // namespace platform
