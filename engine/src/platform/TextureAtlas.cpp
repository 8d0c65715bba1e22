// Shared pages of premultiplied render targets and the regions handed out of them.
#include "engine/platform/TextureAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TextureStorage.h"
#include "engine/platform/PremultipliedTarget.h"

namespace engine {

class AtlasPage : public Ref {
    friend struct RefFactory;

public:
    static RefPtr<AtlasPage> create();

    Texture& texture() const { return *texture_; }
    ShelfPacker& packer() { return packer_; }
    bool isLive() const { return premultiplied_target::isLive(*texture_); }

protected:
    ~AtlasPage() override;

private:
    explicit AtlasPage(RefPtr<Texture> texture) : texture_(std::move(texture)) {}

    RefPtr<Texture> texture_;
    ShelfPacker packer_{texture_atlas::kPageSide};
};

namespace {

// Pages in the order made. They are owned by their regions, not by this list: a page whose last
// picture goes is freed at once. Never destroyed, as regions held by other statics may outlive it.
std::vector<AtlasPage*>& livePages() {
    static auto* pages = new std::vector<AtlasPage*>();
    return *pages;
}

// The device that could not blend a page premultiplied, so that it is not asked for another page each time.
struct Refusal {
    SDL_Renderer* renderer = nullptr;
    std::string driver;
};

std::string driverOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    return info.name;
}

Refusal& refusal() {
    static Refusal refused;
    return refused;
}

}  // namespace

RefPtr<AtlasPage> AtlasPage::create() {
    SDL_Renderer* device = textures::device();
    if (!device) return nullptr;
    if (refusal().renderer == device && refusal().driver == driverOf(device)) return nullptr;
    bool premultiplied = false;
    RefPtr<Texture> texture =
        premultiplied_target::create(texture_atlas::kPageSide, texture_atlas::kPageSide, premultiplied);
    if (!texture) return nullptr;
    if (!premultiplied) {
        refusal() = {device, driverOf(device)};
        return nullptr;
    }
    RefPtr<AtlasPage> page = makeRef<AtlasPage>(std::move(texture));
    livePages().push_back(page.get());
    return page;
}

AtlasPage::~AtlasPage() {
    std::vector<AtlasPage*>& pages = livePages();
    pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
}

AtlasRegion::AtlasRegion(RefPtr<AtlasPage> page, ShelfPacker::Place place)
    : page_(std::move(page)), place_(place) {}

AtlasRegion::~AtlasRegion() { page_->packer().remove(place_); }

Texture& AtlasRegion::texture() const { return page_->texture(); }

bool AtlasRegion::isLive() const { return page_->isLive(); }

namespace texture_atlas {

RefPtr<AtlasRegion> allocate(int width, int height, const Texture* nearPage, bool mayOpenPage) {
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return nullptr;
    std::vector<AtlasPage*> pages = livePages();
    std::stable_partition(pages.begin(), pages.end(),
                          [nearPage](const AtlasPage* page) { return &page->texture() == nearPage; });
    for (AtlasPage* page : pages) {
        if (!page->isLive()) continue;
        if (std::optional<ShelfPacker::Place> place = page->packer().insert(width, height))
            return makeRef<AtlasRegion>(RefPtr<AtlasPage>(page), *place);
    }
    if (!mayOpenPage) return nullptr;
    RefPtr<AtlasPage> page = AtlasPage::create();
    if (!page) return nullptr;
    std::optional<ShelfPacker::Place> place = page->packer().insert(width, height);
    if (!place) return nullptr;
    return makeRef<AtlasRegion>(std::move(page), *place);
}

int pageCount() { return static_cast<int>(livePages().size()); }

size_t pageBytes() {
    return livePages().size() * static_cast<size_t>(kPageSide) * static_cast<size_t>(kPageSide) * 4;
}

}  // namespace texture_atlas
}  // namespace engine
