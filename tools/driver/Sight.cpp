/*
 * Tells what is on the screen and where a tap would land, by asking the scene's components and the
 * event system. Press handlers go from Pressable to Reach, which keeps those that a tap gets
 * through to and finds the point for it. PointOn widens the search from such controls to other
 * visible nodes. The results refer to live nodes, so use them before more frames run.
 */
#include "driver/Sight.h"

#include "core/flow/GameManager.h"
#include "driver/GameSession.h"
#include "platform/local/screens/StandInPromptView.h"
#include "platform/render/Camera.h"
#include "platform/text/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "tutorials/overlay/HandView.h"
#include "ui/popups/IPopupController.h"

namespace Driver::Sight {
namespace {

using Com::Pelvanto::Nyra::Manager::GameManager;
using namespace Revizidur::PopupSystem;

/// The part of a node of a canvas that neither the screen's edge nor a mask cuts off.
Rect VisibleRect(const Node& node) {
    Rect rect = Canvas::ScreenRect(node).Intersection(Rect::FromCorners(Vec2(0), Screen::Get().Size()));
    // Masks can be nested, so the walk goes up to the root: a node from x = 0 to 100 under masks
    // from 60 to 200 and from 0 to 80 keeps 60 to 80.
    for (const Node* above = node.Parent(); above != nullptr; above = above->Parent()) {
        if (above->Get<Mask>() != nullptr) {
            rect = rect.Intersection(Canvas::ScreenRect(*above));
        }
    }
    return rect;
}

bool IsVisible(const Label& label) {
    const Node& node = label.GetNode();
    return label.IsEnabled() && label.Alpha() > 0 && !label.Text().empty() && Canvas::Shows(node) &&
           !VisibleRect(node).IsEmpty();
}

// Joins the visible labels below the node with spaces: "Play" and "5" give "Play 5".
std::string CaptionOf(Node& node) {
    std::string caption;
    for (const Label* label : node.GetAllInChildren<Label>()) {
        if (IsVisible(*label)) {
            caption += (caption.empty() ? "" : " ") + label->PlainText();
        }
    }
    return caption;
}

// Tries the center first and then eight points around it, since something may cover the middle and
// leave a side free. In a rectangle from x = 100 to 300 it tries 200, 140 and 260. The event
// system must name this very node; a hit on another does not count.
std::optional<Vec2> ReachablePoint(Node& node) {
    const Rect rect = VisibleRect(node);
    for (const float y : {0.5F, 0.2F, 0.8F}) {
        for (const float x : {0.5F, 0.2F, 0.8F}) {
            if (!rect.IsEmpty() && EventSystem::Get().TapTarget(rect.At({x, y})) == &node) {
                return rect.At({x, y});
            }
        }
    }
    return std::nullopt;
}

bool Matches(const Node& node, std::string_view pathEnd) {
    constexpr std::string_view Clone = "(Clone)";
    // The name alone rules out nearly every node, and costs far less than the path.
    if (!node.Name().starts_with(pathEnd.substr(pathEnd.rfind('/') + 1))) {
        return false;
    }
    std::string path = node.Path();
    for (size_t at = path.find(Clone); at != std::string::npos; at = path.find(Clone)) {
        path.erase(at, Clone.size());
    }
    // The path counts as it stands or without its clone marks, so "Window/Buy" also finds
    // "Window(Clone)/Buy". The slash in front keeps "Buy" from matching the end of "QuickBuy" in
    // the cleaned path.
    return node.PathEndsWith(pathEnd) || path.ends_with(fmt::format("/{}", pathEnd));
}

/// The controls that are switched on, whether or not something covers them.
std::vector<Node*> Pressable() {
    std::vector<Node*> nodes;
    for (IPressHandler* handler : World::Get().FindAll<IPressHandler>()) {
        Node& node = dynamic_cast<Component&>(*handler).GetNode();
        const auto* button = dynamic_cast<Button*>(handler);
        // Only a Button is asked whether it accepts clicks; other handlers need no more than a
        // canvas.
        if (Canvas::Of(node) != nullptr && (button == nullptr || button->AcceptsClicks())) {
            nodes.push_back(&node);
        }
    }
    return nodes;
}

std::optional<Control> Reach(Node& node) {
    // The rectangle is the whole one, even where a mask or the screen's edge cuts it, while the
    // point lies in the visible part.
    return ReachablePoint(node).transform(
        [&node](Vec2 point) { return Control{node, CaptionOf(node), Canvas::ScreenRect(node), point}; });
}

} // namespace

std::vector<Text> Texts() {
    std::vector<Text> texts;
    for (const Label* label : World::Get().FindAll<Label>()) {
        if (IsVisible(*label)) {
            Node& node = label->GetNode();
            texts.push_back({node, label->PlainText(), Canvas::ScreenRect(node), label->Overflows()});
        }
    }
    return texts;
}

std::vector<Hand> Hands() {
    std::vector<Hand> hands;
    for (const auto* hand : World::Get().FindAll<Com::Pelvanto::Nyra::Tutorial::HandView>()) {
        hands.push_back({Canvas::LocalToScreen(hand->GetNode(), Vec2(0)), hand->IsTapping()});
    }
    return hands;
}

std::vector<Control> Buttons() {
    std::vector<Control> controls;
    for (Node* node : Pressable()) {
        if (std::optional<Control> control = Reach(*node)) {
            controls.push_back(std::move(*control));
        }
    }
    return controls;
}

std::optional<Control> AnyButton(RandomGenerator& random) {
    std::vector<Node*> nodes = Pressable();
    // Shuffling first and taking the first that can be reached gives each of them the same chance,
    // without testing the rest.
    random.Shuffle(nodes);
    for (Node* node : nodes) {
        if (std::optional<Control> control = Reach(*node)) {
            return control;
        }
    }
    return std::nullopt;
}

std::optional<Control> FindButton(std::string_view pathEnd) {
    for (Node* node : Pressable()) {
        // The cheap comparison of names comes before the hit tests. A match that is covered is
        // passed over, so a button of the same name behind a popup does not hide the one in front.
        if (std::optional<Control> control = Matches(*node, pathEnd) ? Reach(*node) : std::nullopt) {
            return control;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> PointOn(std::string_view pathEnd) {
    if (const std::optional<Control> button = FindButton(pathEnd)) {
        return button->point;
    }
    const auto showing = [pathEnd](const Node& node) {
        // Nodes outside a canvas need only be active, so a match may still lie out of the camera's
        // view.
        return node.IsActive() && Matches(node, pathEnd) && (Canvas::Of(node) == nullptr || Canvas::Shows(node));
    };
    // Persistent nodes go before those of the scene. Unlike a button's, the point found here may
    // be covered by something else.
    const Node* node = World::Get().Persistent().Search(showing);
    node = node != nullptr ? node : World::Get().Scene().Search(showing);
    return node != nullptr ? ToScreen(*node) : std::nullopt;
}

std::optional<Vec2> ToScreen(const Node& node) {
    return Canvas::Of(node) != nullptr ? Canvas::ScreenRect(node).Center() : ToScreen(node, node.Position());
}

std::optional<Vec2> ToScreen(const Node& node, Vec3 worldPoint) {
    // The first camera that draws the node's layer decides. Without one there is no point, and Tap
    // then throws as if the node were missing.
    for (const Camera* camera : Camera::All()) {
        if (camera->CullingMask().Has(node.GetLayer())) {
            return camera->WorldToScreen(worldPoint);
        }
    }
    return std::nullopt;
}

std::vector<std::string> Popups(GameSession& game) {
    std::vector<std::string> keys;
    // Lists popups in whatever state they are, while TopPopup names one only when it is open.
    for (const Ref<IPopup>& popup : game.Get<IPopupController>().Popups()) {
        keys.push_back(popup->PopupKey());
    }
    return keys;
}

std::string TopPopup(GameSession& game) {
    const Ref<IPopup> top = game.Get<IPopupController>().GetTopPopup();
    // In another state the key is empty, so a condition on the popup goes on waiting until it has
    // opened.
    return top && top->State() == PopupState::Open ? top->PopupKey() : "";
}

bool IsLoading(GameSession& game) {
    return game.Get<GameManager>().ShowLoading().Value();
}

bool IsBlocked(GameSession& game) {
    return game.Get<GameManager>().BlockAllClick().Value();
}

bool IsStandInAsking() {
    return World::Get().Persistent().GetInChildren<StandInPromptView>() != nullptr;
}

} // namespace Driver::Sight
