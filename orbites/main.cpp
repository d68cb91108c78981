#include "Driver.h"
#include "Unit1.h"

#include <platform/app/app.h>

int main(int argc, char** argv)
{
    return platform::runProgram<orbites::TForm1, orbites::Driver>(argc, argv, "orbites");
}
