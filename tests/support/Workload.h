#pragma once

// How many seeds or rounds a long test runs: the game is many times slower under the sanitizers.
constexpr int Workload([[maybe_unused]] int usual, [[maybe_unused]] int underSanitizers) {
#ifdef __SANITIZE_ADDRESS__
    return underSanitizers;
#else
    return usual;
#endif
}
