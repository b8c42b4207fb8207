#pragma once
// Builds the notice shown over every screen while progress cannot be saved:
// its own root canvas above all others, and a thin strip at the top edge that
// starts hidden and lets every tap through.

namespace Assets::Scripts::Views {
class StoreNotice;
}  // namespace Assets::Scripts::Views

namespace Crosswords::Scenes {

class StoreNoticeBuilder {
public:
    StoreNoticeBuilder() = delete;

    static constexpr int SortingOrder = 50;
    static constexpr float Height = 110.0f;

    // "StoreNoticeCanvas" with the StoreNotice; its "Content" holds "Headline" and "Reason".
    static Assets::Scripts::Views::StoreNotice* Build();
};

}  // namespace Crosswords::Scenes
