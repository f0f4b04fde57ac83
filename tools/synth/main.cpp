/*
 * Mixes the recipes named on the command line into one WAV file.
 */
#include <fstream>
#include <iostream>

#include "Mixer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: synth OUTPUT.wav RECIPE...\n";
        return 2;
    }
    try {
        // Encoded before the output is opened, so a faulty recipe leaves an existing file as it
        // was.
        const std::string bytes = Mix(Recipe::Read({argv + 2, argv + argc})).Encode();
        std::ofstream file(argv[1], std::ios::binary);
        if (!(file << bytes << std::flush)) throw std::runtime_error("the file cannot be written");
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
