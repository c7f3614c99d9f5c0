/*
 * Scatters a puzzle piece, stacks it among the others and locks it when it is dropped near its
 * place. OnStart keeps the template's position as the goal before it moves the piece away.
 * CheckPosition measures against that goal, and on success starts Animate, which brings the piece
 * home and sinks it below the free ones.
 */
#include "minigames/puzzle/Piece.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "platform/async/Wait.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Puzzle {
namespace {

constexpr Vec2 ScatterReach{5, 3};
constexpr float SnapDistance = 0.5F;
constexpr float TweenTime = 0.3F;
constexpr float SnapScale = 1.1F;
constexpr double SettleSeconds = 0.4;
constexpr int LowestFreeOrder = 10;
constexpr int SettlingOrder = -1;
constexpr int LockedOrder = -3;

} // namespace

/// Its name in templates, where there are no namespaces.
using PuzzlePiece = Piece;
NYRA_COMPONENT(PuzzlePiece)

void Piece::Inject(Container& services) {
    services.Fill(soundController2d);
}

int Piece::Order() const {
    return GetNode().Require<SpriteRenderer>().SortingOrder();
}

void Piece::SetOrder(int order) const {
    GetNode().Require<SpriteRenderer>().SetSortingOrder(order);
}

void Piece::SetOrder() const {
    int order = LowestFreeOrder;
    for (const Collider* collider : Physics::Overlapping(GetNode().Require<Collider>())) {
        if (const auto* other = collider->GetNode().Get<Piece>()) {
            // One above the highest neighbour: over pieces at 10 and 14 it gets 15. Locked ones at
            // -3 leave it at the floor of 10.
            order = std::max(order, other->Order() + 1);
        }
    }
    SetOrder(order);
}

bool Piece::CheckPosition() {
    // Exactly 0.5 away is still too far. A locked piece gives false as well, so it is not animated
    // twice.
    if (inRightPosition || glm::distance(GetNode().LocalPosition(), rightPosition) >= SnapDistance) {
        return false;
    }
    // Set before the animation, so that the piece cannot be picked up while it glides.
    inRightPosition = true;
    Animate().Forget();
    return true;
}

void Piece::OnStart() {
    rightPosition = GetNode().LocalPosition();
    const float x = Random::Get().Range(-ScatterReach.x, ScatterReach.x);
    const float y = Random::Get().Range(-ScatterReach.y, ScatterReach.y);
    GetNode().SetLocalPosition(Vec3(x, y, 0));
    SetOrder();
}

Task<> Piece::Animate() {
    SetOrder(LiftedOrder);
    co_await Sequence(*this)
        .Append(Tweens::Scale(GetNode(), SnapScale, TweenTime / 2))
        .Join(Tweens::LocalMove(GetNode(), rightPosition, TweenTime))
        .Append(Tweens::Scale(GetNode(), 1, TweenTime / 2));
    // For 0.4 seconds the piece lies above the locked ones at -3, yet below the free ones, which
    // start at 10.
    SetOrder(SettlingOrder);
    soundController2d->PlaySound(Nyra::SoundSystem::Sounds::PaperSound);
    co_await Delay(SettleSeconds);
    SetOrder(LockedOrder);
}

} // namespace Com::Pelvanto::Puzzle
