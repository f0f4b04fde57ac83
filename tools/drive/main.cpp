/*
 * Runs the game as a process that is steered over standard input and output. The command line
 * fills a HarnessOptions, the game starts from it, and then one line in gives one line out until
 * "quit" or the end of the input. A failed command is answered within that exchange, while an
 * exception that reaches main, such as one from the start, goes to standard error with a failing
 * exit code.
 */
#include <CLI/CLI.hpp>
#include <climits>
#include <iostream>

#include "drive/Driver.h"
#include "engine/core/Strings.h"
#include "harness/Harness.h"

namespace {

// An option of the form NAME=VALUE that may be repeated. Each takes effect in the order given.
void AddPairOption(CLI::App& app, const std::string& name, const std::string& description,
                   std::function<void(const std::string&, const std::string&)> take) {
    const auto split = [name, take](const std::string& pair) {
        // Splits at the first sign, so "a=b=c" gives "a" and "b=c", and "a=" gives an empty value.
        // A missing name is refused.
        const std::size_t sign = pair.find('=');
        if (sign == 0 || sign == std::string::npos) throw CLI::ValidationError(name, "expected NAME=VALUE");
        take(pair.substr(0, sign), pair.substr(sign + 1));
    };
    // trigger_on_parse runs the callback at each occurrence. So --store and --store-text for the
    // same key apply in the order typed, and the last one wins.
    app.add_option_function<std::string>(name, split, description)->type_name("NAME=VALUE")->trigger_on_parse();
}

// The options are bound by reference, so they must stay alive until the parsing is done.
void AddOptions(CLI::App& app, HarnessOptions& options) {
    const auto setNow = [&](const std::string& text) {
        const auto now = DateTime::Parse(text);
        if (!now) throw CLI::ValidationError("--now", "expected a time like " + options.now.ToString());
        options.now = *now;
    };
    const auto setPlatform = [&](const std::string& name) {
        // The check on this option admits two names, so what is not "android" here is "desktop".
        options.platform = name == "android" ? Platform::Android : Platform::Desktop;
    };

    app.add_option("--data", options.dataFolder, "The save folder; by default a temporary one");
    app.add_option("--assets", options.assetFolder, "The built assets")->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "Every random draw follows from it")->capture_default_str();
    app.add_option_function<std::string>("--now", setNow, "Local time at the start")
        ->default_str(options.now.ToString());
    app.add_option("--fps", options.fps, "Frames per second")->check(CLI::Range(1, INT_MAX))->capture_default_str();
    app.add_option("--language", options.language, "english, chinesesimplified, ...")->capture_default_str();
    app.add_option_function<std::string>("--platform", setPlatform, "By default android")
        ->check(CLI::IsMember({"android", "desktop"}));
    AddPairOption(app, "--set", "Replaces a value of the tuning asset",
                  [&](const std::string& name, const std::string& value) { options.set[name] = value; });
    AddPairOption(app, "--store", "Writes the save store before the start, as an integer when it reads as one",
                  [&](const std::string& key, const std::string& value) {
                      // Text that ParseInt can read, such as "12", is stored as an integer; other
                      // text stays a string.
                      const auto number = ParseInt(value);
                      options.store[key] = number ? SaveStore::Value(*number) : value;
                  });
    AddPairOption(app, "--store-text", "The same, always as a string",
                  [&](const std::string& key, const std::string& value) { options.store[key] = value; });
}

}  // namespace

int main(int argc, char** argv) try {
    HarnessOptions options;
    CLI::App app("Plays Tennis Duel without a window, by commands on standard input: see docs/driver.md.");
    AddOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    Harness game(options);
    for (std::string line; std::getline(std::cin, line) && Trim(line) != "quit";) {
        // endl flushes, which a program at the other end of a pipe needs to get its answer before
        // it sends the next command.
        std::cout << RunCommand(game, line) << std::endl;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
