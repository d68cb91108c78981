#include "Driver.h"
#include "Unit1.h"

#include <platform/app/app.h>

int main(int argc, char** argv)
{
    return platform::runProgram<spectrographe::TForm1, spectrographe::Driver>(argc, argv,
                                                                              "spectrographe");
}
