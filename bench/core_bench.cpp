// The engine core under load: a frame with many running actions, and a touch offered to many
// scene-graph listeners.
#include <benchmark/benchmark.h>

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/event_dispatcher.h"

namespace {

using namespace eng;

std::shared_ptr<Scene> freshStage() {
    log::setQuiet(true);
    auto* director = Director::getInstance();
    director->reset();
    auto scene = Scene::create();
    director->runWithScene(scene);
    return scene;
}

// 10,000 nodes, each bobbing forever: a repeatForever of a moveBy there and back.
void BM_FrameWithTenThousandActions(benchmark::State& state) {
    auto scene = freshStage();
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto node = Node::create();
        node->setPosition(float(i % 640), float(i % 960));
        scene->addChild(node);
        node->runAction(act::repeatForever(
            act::sequence({act::moveBy(0.5f, {0, 15}), act::moveBy(0.5f, {0, -15})})));
    }
    auto* director = Director::getInstance();
    for (auto _ : state) director->step(1.f / 30);
    state.SetItemsProcessed(state.iterations() * count);
    director->reset();
}
BENCHMARK(BM_FrameWithTenThousandActions)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One tap (began + ended) offered to 1,000 listeners on 1,000 nodes, none of which claims it
// until the last (the bottom one), so every listener is asked.
void BM_TouchThroughThousandListeners(benchmark::State& state) {
    auto scene = freshStage();
    const int count = int(state.range(0));
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    int claimed = 0;
    for (int i = 0; i < count; ++i) {
        auto node = Node::create();
        scene->addChild(node, i % 7);
        auto listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        bool last = i == 0;
        listener->onTouchBegan = [last](Touch*, Event*) { return last; };
        listener->onTouchEnded = [&claimed](Touch*, Event*) { ++claimed; };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node.get());
    }
    for (auto _ : state) {
        dispatcher->dispatchTouch(TouchPhase::Began, 1, {320, 480}, {320, 480});
        dispatcher->dispatchTouch(TouchPhase::Ended, 1, {320, 480}, {320, 480});
    }
    if (claimed != int(state.iterations())) state.SkipWithError("the bottom listener missed a tap");
    Director::getInstance()->reset();
}
BENCHMARK(BM_TouchThroughThousandListeners)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
