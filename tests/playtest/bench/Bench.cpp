/*
 * Plays the game through a fixed programme and sets its times and memory against those of a bare
 * program that runs beside it as a child process. `run` fixes the order: the opening, two tours
 * with a FrameMeter on the player, three more rounds mainly for memory, then strokes and program
 * starts. The stages leave their results in the members, and the printing at the end divides by
 * the bare program's figures, so it has to come after them.
 */
#include "playtest/bench/Bench.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "playtest/bench/FrameMeter.h"
#include "playtest/steps/screens/Street.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace lantern {
namespace {

constexpr const char* bareProgram = "bare-frame";
constexpr int startsTimed = 9;
constexpr int strokesTimed = 25;
constexpr int pointsInStroke = 600;
/// Four meals each, which makes twenty. The first two rounds, one in each style, are the dish tours.
constexpr int rounds = 5;
/// After the tours, frames are drawn only so that the driver gets every picture.
constexpr int laterDrawEvery = 30;
constexpr double millisecondsPerSecond = 1000;

// The clock is read before `process` is destroyed, so ending the child is not part of the figure.
// The child is gone when this returns, and timed starts never overlap.
double timeToFirstFrame(const std::string& program, std::vector<std::string> arguments = {})
{
    const double start = steadySeconds();
    Process process(program, std::move(arguments));
    process.waitForFirstFrame();
    return steadySeconds() - start;
}

class Bench {
public:
    Bench(ScriptedPlayer& player, const BenchSettings& settings) : player_(player), settings_(settings)
    {
        // The member initialiser has started the bare program. Waiting here keeps its start out of
        // the first measurements, and reads away its log up to that point, which `ask` would
        // otherwise take for a number.
        bare_.waitForFirstFrame();
    }

    void run()
    {
        audio().setBackend(deviceBackend());
        playOpening();
        playTours();
        playLaterMeals();
        timeStrokes();
        timeStarts();
        printFigures();
        if (settings_.details)
            printDetails();
    }

private:
    void playOpening()
    {
        // The meter holds the player's `onFrame` until this function ends, so its scenes are
        // copied out before it goes.
        const FrameMeter meter(player_, bare_, settings_.drawEvery);
        player_.playUntil("ChooseFoodScene");
        scenes_ = meter.scenes();
    }

    void playRound(int round)
    {
        const Style style = round % 2 == 0 ? Style::first : Style::second;
        for (const FoodHouse house : {FoodHouse::rice, FoodHouse::noodles, FoodHouse::chicken, FoodHouse::cookies}) {
            pickDish(player_, house, style);
            player_.playUntil("ChooseFoodScene", style);
            memoryAfterMeal_.push_back(residentMemory(getpid()));
        }
    }

    void playTours()
    {
        const FrameMeter meter(player_, bare_, settings_.drawEvery);
        playRound(0);
        playRound(1);
        // The opening's frames enter neither these two nor `longestFrame_`. A scene met in both
        // the opening and the tours keeps the tours' times.
        bareFrame_ = meter.bareFrames().median();
        logic_ = meter.logic().percentile(99);
        for (const auto& [name, times] : meter.scenes()) {
            scenes_[name] = times;
            longestFrame_ = std::max(longestFrame_, times.longestFrame);
        }
    }

    void playLaterMeals()
    {
        // The count lives in the closure and runs on across the rounds, so frames 30, 60, 90 and
        // so on are drawn wherever they fall.
        player_.onFrame = [count = 0](double) mutable {
            if (++count % laterDrawEvery == 0)
                timeDrawing();
        };
        for (int round = 2; round < rounds; ++round)
            playRound(round);
        player_.onFrame = nullptr;
        // Read before the strokes, so that their canvas work does not enter the peak.
        peakMemory_ = peakResidentMemory(getpid());
        barePeakMemory_ = peakResidentMemory(bare_.id());
    }

    /// A move of the finger for every point, there and back across the paper, and the frame that shows them all.
    double timeStroke(Vec2 from)
    {
        const double start = steadySeconds();
        player_.press(from);
        // The offset climbs to 300 at point 300 and is back at 0 at point 600, so each stroke ends
        // where the next begins.
        for (int point = 1; point <= pointsInStroke; ++point)
            player_.moveFinger(from + Vec2{std::min(point, pointsInStroke - point), 0});
        player_.lift();
        player_.frames(1);
        timeDrawing();
        return steadySeconds() - start;
    }

    void timeStrokes()
    {
        player_.open("FCWriteWord");
        player_.wait(2);
        // `left` lies 150 to the left of the picture's position and `right` 150 to its right. The
        // stroke reaches 300 from `left`, so both points are on its path.
        const Vec2 left = player_.waitFor(picture("7-1/scrip/0.png")).worldPosition() - Vec2{pointsInStroke / 4, 0};
        const Vec2 right = left + Vec2{pointsInStroke / 2, 0};
        // Kept from before the first stroke for the check below: strokes that left no mark would
        // make the figure meaningless.
        const std::array blank{player_.pixelAt(left), player_.pixelAt(right)};
        for (int stroke = 0; stroke < strokesTimed; ++stroke) {
            strokes_.add(timeStroke(left));
            bareFramesAtStrokes_.add(bare_.ask());
        }
        player_.check(player_.pixelAt(left) != blank[0] && player_.pixelAt(right) != blank[1], "the stroke is drawn");
    }

    void timeStarts()
    {
        const std::string profile = player_.sandbox().folder() + "started";
        for (int start = 0; start < startsTimed; ++start) {
            bareStarts_.add(timeToFirstFrame(bareProgram));
            starts_.add(timeToFirstFrame("lantern-kitchen", {"--verbose", "--size", "640x960", "--profile", profile}));
        }
    }

    void printFigures() const
    {
        double busiest = 0;
        for (const auto& [name, times] : scenes_)
            busiest = std::max(busiest, times.ratio());
        fmt::print("frame_ratio {:.2f}\n", busiest);
        fmt::print("logic_ratio {:.3f}\n", logic_ / bareFrame_);
        fmt::print("hitch_ratio {:.1f}\n", longestFrame_ / bareFrame_);
        fmt::print("stroke_ratio {:.2f}\n", strokes_.median() / bareFramesAtStrokes_.median());
        fmt::print("start_ratio {:.2f}\n", starts_.median() / bareStarts_.median());
        fmt::print("memory_extra_mib {:.1f}\n", peakMemory_ - barePeakMemory_);
        // The highest of meals 11 to 20 against the highest of 1 to 10: 210 after 200 prints 5.00.
        // This needs all twenty entries; with fewer rounds the span would run past its end.
        fmt::print("memory_trend_pct {:.2f}\n", (highestAfterMeals(11, 20) / highestAfterMeals(1, 10) - 1) * 100);
    }

    /// Meals count from 1, and both ends are included.
    double highestAfterMeals(int first, int last) const
    {
        return std::ranges::max(std::span(memoryAfterMeal_).subspan(first - 1, last - first + 1));
    }

    void printDetails() const
    {
        const auto printTime = [](const std::string& name, double seconds) {
            fmt::print("{}_ms {:.2f}\n", name, seconds * millisecondsPerSecond);
        };
        printTime("bare_frame", bareFrame_);
        printTime("bare_start", bareStarts_.median());
        fmt::print("bare_memory_mib {:.1f}\n", barePeakMemory_);
        for (std::size_t meal = 0; meal < memoryAfterMeal_.size(); ++meal)
            fmt::print("meal{}.memory_mib {:.1f}\n", meal + 1, memoryAfterMeal_[meal]);
        for (const auto& [name, times] : scenes_) {
            fmt::print("{}.frame_ratio {:.2f}\n", name, times.ratio());
            printTime(name + ".longest_frame", times.longestFrame);
        }
    }

    ScriptedPlayer& player_;
    BenchSettings settings_;
    Process bare_{bareProgram};

    FrameMeter::Scenes scenes_;
    double bareFrame_ = 0;
    double logic_ = 0;
    double longestFrame_ = 0;
    Series strokes_;
    Series bareFramesAtStrokes_;
    Series starts_;
    Series bareStarts_;
    std::vector<double> memoryAfterMeal_;
    double peakMemory_ = 0;
    double barePeakMemory_ = 0;
};

} // namespace

void useBenchDevices()
{
    // The 1 replaces a value that the environment already has.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    chooseDriverThreads();
}

void bench(ScriptedPlayer& player, const BenchSettings& settings)
{
    Bench(player, settings).run();
}

} // namespace lantern
