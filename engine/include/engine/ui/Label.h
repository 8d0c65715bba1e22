// A node that shows text in a TrueType/OpenType font: size, colours, outline, alignment, wrapping, fixed box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/platform/Font.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// Text is UTF-8. Lines end at '\n' and at U+2028; with a maximum line width (or a
// fixed box width) longer lines wrap, after spaces or between East Asian characters.
//
// Content size: the text's own size (widest line x all lines, outline included),
// or the fixed dimensions where they are set. It is right as soon as a setter
// returns; the picture of the text is drawn lazily, at the next draw (or
// getTexture()), and only after something that changes it: text, font, size,
// outline size, wrapping width, alignment. Colours never redraw it.
//
// Colour: the glyphs are filled with the text colour (default white) times the
// node's displayed colour, so setColor() tints the text as it tints a sprite; the
// outline keeps its own colour and is drawn behind the fill. Both take the
// displayed opacity. The anchor defaults to the centre.
//
// Pictures are at most getTextureSizeLimit() pixels on a side. A text taller than
// that (a long policy, say) is drawn in blocks of whole lines, each its own texture,
// made when the block comes near the screen and released when it is far from it,
// so any length of text shows and scrolls with a bounded amount of memory. A line
// wider than the limit is cut at it.
//
// A font that cannot be loaded leaves the label without text (logged once per file).
class Label : public Node {
public:
    static RefPtr<Label> create();
    // `fontFile`: a resource name or full path; "name.ttc#N" picks face N of a collection.
    // `fontSize` in design units. Left and top aligned, white, no outline, no wrapping, no fixed box.
    static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);

    const std::string& getFontFile() const { return fontFile_; }
    void setFontFile(const std::string& fontFile);
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    // The font in use; null when it could not be loaded.
    Font* getFont() const { return fill_.get(); }

    Color3B getTextColor() const { return textColor_; }
    void setTextColor(Color3B color);

    // An outline `size` units wide around every glyph, in `color` (its alpha included).
    // The content size grows by 2 x size each way.
    void enableOutline(Color4B color, int size);
    void disableOutline() { enableOutline(outlineColor_, 0); }
    int getOutlineSize() const { return outlineSize_; }
    Color4B getOutlineColor() const { return outlineColor_; }

    // Horizontal alignment places the lines against each other and in a fixed box;
    // vertical alignment places the text in a fixed box that is taller than it.
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    void setAlignment(TextHAlignment h, TextVAlignment v);

    // Lines wrap so that none (outline included) is wider than this; 0 turns wrapping off.
    float getMaxLineWidth() const { return maxLineWidth_; }
    void setMaxLineWidth(float width);

    // A fixed box: a width > 0 also wraps the lines at that width; a height > 0
    // fixes the height (the text is aligned in it, and cut where it does not fit).
    // 0 leaves that side to the text.
    Size getDimensions() const { return dimensions_; }
    void setDimensions(float width, float height);

    // Number of lines the text takes (0 without text or font).
    int getLineCount() const { return static_cast<int>(lines_.size()); }
    // The laid-out lines, as drawn.
    const std::vector<TextLine>& getLines() const { return lines_; }

    // The picture of the text, drawn now if something changed; null without text.
    // Its upper half holds the outline when there is one. For a text drawn in
    // several blocks, the picture of the first block.
    Texture* getTexture();
    // Number of blocks of lines the text is drawn in (1 for any text that fits
    // one picture, 0 without text), and how many of them hold a picture now.
    int getBlockCount() const { return static_cast<int>(blocks_.size()); }
    int getLiveBlockCount() const;

    // The largest picture side, in pixels, for every label. Default 4096, which
    // every graphics chip takes; values below 64 count as 64.
    static void setTextureSizeLimit(int pixels);
    static int getTextureSizeLimit();
    // How many times the picture of the text was drawn, for tests and profiling.
    uint64_t getRenderCount() const { return renderCount_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;
    // "text": the label's text.
    void describe(Properties& properties) const override;

    Label();

private:
    // Lines firstLine to firstLine + lineCount - 1, `top` pixels below the top of
    // the whole text and `height` pixels tall (outline included, not doubled).
    struct LineBlock {
        size_t firstLine = 0;
        size_t lineCount = 0;
        int top = 0;
        int height = 0;
        RefPtr<Texture> texture;
        bool dirty = true;
    };

    void reloadFonts();
    void relayout();
    void splitIntoBlocks();
    void markBlocksDirty();
    Texture* blockTexture(LineBlock& block);
    // The rectangle of the whole text in the content rectangle, placed by the alignment.
    Rect textRect() const;
    void drawBlock(Renderer& renderer, const AffineTransform& world, const LineBlock& block, bool outline,
                   Color4B color);

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 24;
    Color3B textColor_ = Color3B::white();
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineSize_ = 0;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    float maxLineWidth_ = 0;
    Size dimensions_;

    RefPtr<Font> fill_;
    RefPtr<Font> stroke_;
    std::vector<TextLine> lines_;
    int blockWidth_ = 0;  // pixels of the text with its outline
    int blockHeight_ = 0;
    int widestLine_ = 0;
    std::vector<LineBlock> blocks_;
    uint64_t renderCount_ = 0;
};

}  // namespace engine
