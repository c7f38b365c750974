/*
 * Saves the screen as a PNG and reports how heavy the frames were. The host hands over the length
 * of each timed frame, and a tally shared with the `stats` command collects them. Printing the
 * figures empties the tally, so a report covers the frames since the one before.
 */
#include "playtest/drawing_commands.h"

#include <unistd.h>

#include <fstream>
#include <map>

#include "engine/reflect/json.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"

namespace Playtest {
namespace {

double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

/// Counts the frames of each length, so that a long run's memory figure is not the measuring itself.
struct FrameTimes {
    void Add(double seconds) {
        ++framesByMicroseconds[std::llround(seconds * 1e6)];
        ++frames;
    }

    /// In milliseconds; 0 without frames.
    double Percentile(double share) const {
        // Walks up from the shortest frames until the rank is used up. With 4 frames of 2000
        // microseconds and 6 of 3000, a share of 0.5 gives rank 5; 5 - 4 leaves 1, so the second
        // length answers with 3.0.
        int rank = CeilToInt(share * frames);
        for (const auto& [microseconds, count] : framesByMicroseconds) {
            rank -= count;
            if (rank <= 0) return static_cast<double>(microseconds) / 1000.0;
        }
        return 0.0;
    }

    std::map<long long, int> framesByMicroseconds;
    int frames = 0;
};

double ResidentMegabytes() {
    double totalPages = 0.0, residentPages = 0.0;
    // The first two fields of statm are counts of pages, hence the page size below.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return Rounded(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0));
}

Value Stats(const FrameTimes& times) {
    const Graphics::FrameStats drawn = Graphics::LastFrameStats();
    return Value::Map{{"frames", times.frames},
                      {"cpu_ms_p50", times.Percentile(0.5)},
                      {"cpu_ms_p99", times.Percentile(0.99)},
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

    const auto times = std::make_shared<FrameTimes>();
    // Both lambdas own the tally together, since it must live on after this function returns.
    session.host.onFrameTimed.Add(&session, [times](double seconds) { times->Add(seconds); });
    session.Add({"stats", 0, 0, [&session, times](const Arguments&) {
                     session.Print(Json::Format(Stats(std::exchange(*times, {}))));
                 }});
}

}  // namespace Playtest
