#include "Driver.h"
#include "Unit1.h"

#include <platform/app/app.h>

int main(int argc, char** argv)
{
    return platform::runProgram<cyclotron::TForm1, cyclotron::Driver>(argc, argv, "cyclotron");
}
