/*
 * Supplies the fixtures path from CO_FIXTURES_DIR, which the build must define.
 */
#include "support/Fixtures.h"

std::string FixturesDir() { return CO_FIXTURES_DIR; }
