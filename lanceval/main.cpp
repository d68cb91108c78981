#include "Unit1.h"

#include <platform/app/app.h>

int main(int argc, char** argv)
{
    using lanceval::TForm1;
    return platform::runProgram<TForm1>(argc, argv,
                                        TForm1::TutorialOnly ? "lanceval_tuto" : "lanceval");
}
