// Scene files (docs/scene-format.md): a node tree and its timeline, read from JSON text.
// Each file is parsed once and kept; every createNode builds a fresh tree from it and every
// createTimeline a fresh, independent player.
//
//   auto root = SceneReader::createNode("MainMenu.csb");
//   auto timeline = SceneReader::createTimeline("MainMenu.csb");
//   root->runAction(timeline);
//   timeline->gotoFrameAndPause(0);
//   timeline->play("itemCome", false);
//
// Trouble never throws: a missing or malformed file is logged as an error and gives an empty
// node (or a timeline with no tracks); a missing image, particle definition or sub-file is
// logged and shown as a placeholder.
#pragma once

#include <memory>
#include <string>

namespace eng {

class Node;
class Timeline;

class SceneReader {
public:
    static std::shared_ptr<Node> createNode(const std::string& file);
    static std::shared_ptr<Timeline> createTimeline(const std::string& file);

    // Forgets every parsed file, so the next read goes to the disk again (tests, asset reload).
    static void purgeCache();
};

}  // namespace eng
