#include "Driver.h"
#include "World_f.h"

#include <platform/app/app.h>

int main(int argc, char** argv)
{
    return platform::runProgram<globerond::TWorldForm, globerond::Driver>(argc, argv, "globerond");
}
