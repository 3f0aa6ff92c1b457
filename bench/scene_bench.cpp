// What a scene file costs: parsing it, building a tree from the parsed file, and a timeline
// frame over a skeleton-sized set of tracks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/platform/file_utils.h"
#include "engine/scene/scene_document.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/timeline.h"

namespace {

// A root with `bones` chains of three nodes each, and a position and a rotation track of
// five keyframes per node, all inside one animation.
std::string skeletonScene(int bones) {
    std::string children, tracks;
    for (int i = 0; i < bones; ++i) {
        std::string b = "Bone" + std::to_string(i);
        if (i) children += ",";
        children += "{\"name\":\"" + b + "\",\"position\":[1,2],\"children\":[{\"name\":\"Mid\",\"children\":[{\"name\":\"Tip\",\"rotation\":5}]}]}";
        // Three nodes times two properties gives six tracks for each bone, the figure
        // BM_TimelineFrame reports; 10 bones make 60 tracks and 300 keyframes.
        for (const char* path : {"", "/Mid", "/Mid/Tip"}) {
            for (const char* prop : {"position", "rotation"}) {
                bool pos = std::string(prop) == "position";
                std::string keys;
                for (int k = 0; k < 5; ++k) {
                    if (k) keys += ",";
                    // Keyframes fall on frames 0, 30, 60, 90 and 120, so the last one lands on the
                    // animation's end. For k = 2 a position is the pair [2,3] and a rotation the
                    // plain number 20.
                    keys += "{\"frame\":" + std::to_string(k * 30) + ",\"value\":" +
                            (pos ? "[" + std::to_string(k) + ",3]" : std::to_string(k * 10)) + ",\"ease\":\"sineInOut\"}";
                }
                if (!tracks.empty()) tracks += ",";
                tracks += "{\"node\":\"" + b + path + "\",\"property\":\"" + prop + "\",\"keyframes\":[" + keys + "]}";
            }
        }
    }
    return "{\"format\":\"pellavine-scene\",\"version\":1,\"root\":{\"name\":\"Skeleton\",\"children\":[" + children +
           "]},\"timeline\":{\"fps\":60,\"duration\":120,\"animations\":[{\"name\":\"Breathing\",\"start\":0,\"end\":120}],"
           "\"tracks\":[" + tracks + "]}}";
}

// Keeps the scene both as text and as skeleton.csb in a temporary folder, which it makes the asset
// root. The root and the reader's cache are shared by the whole process, so only one of these
// should live at a time.
class SkeletonFile {
public:
    explicit SkeletonFile(int bones) : text(skeletonScene(bones)) {
        dir = std::filesystem::temp_directory_path() / ("pellavine-scene-bench-" + std::to_string(bones));
        std::filesystem::create_directories(dir);
        // The unnamed stream closes at the end of this statement, so the file is written out
        // before the reader opens it.
        std::ofstream(dir / "skeleton.csb") << text;
        eng::FileUtils::getInstance()->setAssetRoot(dir.string());
        eng::log::setQuiet(true);
        // Each size writes the same file name, so whatever the reader kept from an earlier size
        // must go first.
        eng::SceneReader::purgeCache();
    }
    ~SkeletonFile() {
        eng::SceneReader::purgeCache();
        // With an error code remove_all reports a failed deletion instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::string text;
    std::filesystem::path dir;
};

void BM_ParseSceneFile(benchmark::State& state) {
    SkeletonFile file(int(state.range(0)));
    // Parses the text held in memory, so reading the disk stays out of the figure.
    for (auto _ : state) benchmark::DoNotOptimize(eng::parseSceneDocument("skeleton.csb", file.text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.text.size()));
}
BENCHMARK(BM_ParseSceneFile)->Arg(10)->Arg(40);

void BM_CreateNodeFromCachedFile(benchmark::State& state) {
    SkeletonFile file(int(state.range(0)));
    // This untimed call takes the cost of the first load, leaving the loop to measure building the
    // tree.
    eng::SceneReader::createNode("skeleton.csb");
    for (auto _ : state) benchmark::DoNotOptimize(eng::SceneReader::createNode("skeleton.csb"));
}
BENCHMARK(BM_CreateNodeFromCachedFile)->Arg(10)->Arg(40);

// One 1/60 s frame of a looping animation over every track (6 per bone).
void BM_TimelineFrame(benchmark::State& state) {
    // Declared first and so destroyed last: the folder outlives the tree and the timeline read
    // from it.
    SkeletonFile file(int(state.range(0)));
    auto root = eng::SceneReader::createNode("skeleton.csb");
    auto timeline = eng::SceneReader::createTimeline("skeleton.csb");
    timeline->startWithTarget(root.get());
    timeline->play("Breathing", true);
    // The step is fixed, not measured: 120 frames at 60 fps make a two-second loop, passed once in
    // about 120 iterations.
    for (auto _ : state) timeline->advance(1.0 / 60.0);
    state.counters["tracks"] = double(state.range(0) * 6);
}
BENCHMARK(BM_TimelineFrame)->Arg(10)->Arg(40);

}  // namespace
