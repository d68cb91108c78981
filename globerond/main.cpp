#include "World_f.h"

#include <platform/app.h>

int main(int argc, char** argv)
{
    return platform::runProgram<globerond::TWorldForm>(argc, argv, "globerond");
}
