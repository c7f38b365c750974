#include "playtest/drawing_commands.h"

#include <unistd.h>

#include <fstream>

#include "engine/reflect/json.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"

namespace Playtest {
namespace {

double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

/// In milliseconds; 0 without frames.
double Percentile(std::vector<double> seconds, double share) {
    if (seconds.empty()) return 0.0;
    const auto rank = seconds.begin() + CeilToInt(share * static_cast<double>(seconds.size())) - 1;
    std::ranges::nth_element(seconds, rank);
    return Rounded(*rank * 1000.0);
}

double ResidentMegabytes() {
    double totalPages = 0.0, residentPages = 0.0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return Rounded(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0));
}

Value Stats(const std::vector<double>& frameSeconds) {
    const Graphics::FrameStats drawn = Graphics::LastFrameStats();
    return Value::Map{{"frames", static_cast<int>(frameSeconds.size())},
                      {"cpu_ms_p50", Percentile(frameSeconds, 0.5)},
                      {"cpu_ms_p99", Percentile(frameSeconds, 0.99)},
                      {"objects", Scene::ObjectCount()},
                      {"rss_mb", ResidentMegabytes()},
                      {"draw_calls", drawn.drawCalls},
                      {"triangles", drawn.triangles}};
}

void Shoot(const Arguments& arguments) {
    const Path file = std::filesystem::absolute(
        arguments.Word(0).starts_with('"') ? arguments.ValueAt(0).AsText() : arguments.Word(0));
    WriteFile(file, Graphics::CaptureScreen()->EncodePng());
}

}  // namespace

void AddDrawingCommands(Session& session) {
    session.Add({"shot FILE", 1, 1, Shoot});

    const auto frameSeconds = std::make_shared<std::vector<double>>();
    session.host.onFrameTimed.Add(&session,
                                  [frameSeconds](double seconds) { frameSeconds->push_back(seconds); });
    session.Add({"stats", 0, 0, [&session, frameSeconds](const Arguments&) {
                     session.Print(Json::Format(Stats(std::exchange(*frameSeconds, {}))));
                 }});
}

}  // namespace Playtest
