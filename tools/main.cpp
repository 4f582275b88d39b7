/*
 * Passes the arguments after the program name to sim::Main and returns its result.
 */
#include <iostream>

#include "tools/CommandLine.h"

int main(int argc, char** argv) { return sim::Main({argv + 1, argv + argc}, std::cout, std::cerr); }
