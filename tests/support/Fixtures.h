#pragma once
#include <string>

// The folder of the tests' fixture files in the checkout.
std::string FixturesDir();
