/*
 * Hides the parts under a tutorial page and later puts back each one's recorded visibility or
 * opacity; the nodes are held by plain pointer, so they must live until `giveBack`.
 */
#include "run_view/tutorial/covered_parts.h"

#include "engine/nodes/node.h"

namespace jolvak {

void CoveredParts::hide(std::span<const CoveredPart> parts) {
    giveBack();
    for (const CoveredPart& part : parts) {
        Node& node = *part.node;
        hidden.push_back({part, node.isVisible(), node.getOpacity(), node.isCascadeOpacityEnabled()});
        if (part.veil == Veil::Visibility) {
            node.setVisible(false);
        } else {
            // Cascading makes the node's children fade with it; without this they would stay in
            // sight.
            node.setCascadeOpacityEnabled(true);
            node.setOpacity(0);
        }
    }
}

void CoveredParts::giveBack() {
    // Backwards, so that a part named twice ends as it was before the first.
    for (auto was = hidden.rbegin(); was != hidden.rend(); ++was) {
        Node& node = *was->part.node;
        if (was->part.veil == Veil::Visibility) {
            node.setVisible(was->wasVisible);
        } else {
            node.setCascadeOpacityEnabled(was->didCascade);
            node.setOpacity(was->opacity);
        }
    }
    hidden.clear();
}

} // namespace jolvak
