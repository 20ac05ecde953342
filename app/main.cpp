/*
 * Parses the options, runs one Application and returns its exit code; a standard exception from
 * either step is logged and gives 1.
 */
#include <exception>

#include "app/application.hpp"
#include "engine/platform/log.hpp"

int main(int argc, char** argv) {
    app::Options options;
    if (auto exitCode = app::ParseOptions(argc, argv, options)) return *exitCode;
    try {
        app::Application application(std::move(options));
        return application.Run();
    } catch (const std::exception& error) {
        engine::platform::Log::Error(error.what());
        return 1;
    }
}
