/*
 * Builds cairo paths and paints them, keeping no state apart from the cairo context passed in. The
 * path builders append to the current path; fillShaded, fillPattern and outline then paint it and
 * leave it in place, so they can be layered on one silhouette, while shape finishes by clearing
 * it. Where a drawing has a top and a bottom, upSign supplies the direction, so star, heart and
 * the shading look the same with y up or y down. Highlights and sparkles build and consume their
 * own paths.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>

#include "Rng.h"

namespace assetgen::draw {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Box {
    double x0, y0, x1, y1;
};

// Bounds of the current path in user space, ignoring line width and clip. An empty path gives all
// zeros, which fillShaded treats as nothing to paint.
Box pathBox(cairo_t* cr) {
    Box b{};
    cairo_path_extents(cr, &b.x0, &b.y0, &b.x1, &b.y1);
    return b;
}

void addStop(cairo_pattern_t* p, double at, const Rgb& c, double alpha = 1.0) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}

// Calls body(x, y) on a grid covering the box, every second row shifted by half a cell.
template <typename Body>
void grid(const Box& b, double cell, bool stagger, Body body) {
    // Starts one cell outside the box so that shifted rows and marks centred beyond the edge still
    // cover it. For a box from 0 to 10 with cell 4, rows lie at -4, 0, 4, 8 and 12, and a
    // staggered odd row starts at x = -2. The cell must be positive or the loops would not end.
    int row = 0;
    for (double y = b.y0 - cell; y <= b.y1 + cell; y += cell, ++row) {
        const double shift = stagger && (row % 2 != 0) ? cell * 0.5 : 0.0;
        for (double x = b.x0 - cell + shift; x <= b.x1 + cell; x += cell) body(x, y, row);
    }
}

}  // namespace

void setColor(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

double upSign(cairo_t* cr) {
    double dx = 0, dy = 1;
    // Transforming a distance ignores the translation, so only the direction of the axis matters.
    // Device y grows downwards, hence a negative result means user y points up.
    cairo_user_to_device_distance(cr, &dx, &dy);
    return dy < 0 ? 1.0 : -1.0;
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side so that opposite corners cannot overlap: a 10 x 4
    // box asked for radius 5 gets 2. A negative radius becomes 0, giving square corners.
    const double r = std::max(0.0, std::min(radius, std::min(w, h) / 2));
    // Without a new sub-path, cairo_arc would draw a line from the previous current point to the
    // first corner. The straight sides come from that same joining between the four arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale is not invertible and would put the context into an error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // The path is not part of the saved state, so the ellipse survives this restore. Undoing the
    // scale here also means a later stroke has even width around it.
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    const double up = upSign(cr);
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Vertices alternate between the outer and inner radius, half a point apart, starting
        // straight up. With 5 points the step is 36 degrees: outer at 90, inner at 126, outer at
        // 162.
        const double a = kPi / 2 + i * kPi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        const double x = cx + r * std::cos(a);
        const double y = cy + up * r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
    // Vertical offsets use the signed u and horizontal ones the plain s, so only the up direction
    // flips. At size 10 the tip is 5.5 below the centre, the notch 2.5 above it, and the side
    // joints 5.5 to the left and right.
    const double u = upSign(cr) * size;
    const double s = size;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - 0.55 * u);
    cairo_curve_to(cr, cx - 0.2 * s, cy - 0.3 * u, cx - 0.62 * s, cy - 0.05 * u, cx - 0.55 * s,
                   cy + 0.22 * u);
    cairo_curve_to(cr, cx - 0.48 * s, cy + 0.5 * u, cx - 0.1 * s, cy + 0.52 * u, cx, cy + 0.25 * u);
    cairo_curve_to(cr, cx + 0.1 * s, cy + 0.52 * u, cx + 0.48 * s, cy + 0.5 * u, cx + 0.55 * s,
                   cy + 0.22 * u);
    cairo_curve_to(cr, cx + 0.62 * s, cy - 0.05 * u, cx + 0.2 * s, cy - 0.3 * u, cx, cy - 0.55 * u);
    cairo_close_path(cr);
}

void diamond(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - ry);
    cairo_line_to(cr, cx + rx, cy);
    cairo_line_to(cr, cx, cy + ry);
    cairo_line_to(cr, cx - rx, cy);
    cairo_close_path(cr);
}

void smoothPath(cairo_t* cr, const std::vector<Pt>& points, bool closed, double tension) {
    const size_t n = points.size();
    if (n < 2) return;
    // Neighbours past the ends wrap round on a closed curve and repeat the end point on an open
    // one. With 4 points, index -1 means point 3 when closed and point 0 when open.
    auto at = [&](long i) -> const Pt& {
        if (closed)
            return points[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                              static_cast<long>(n))];
        return points[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    // Each Bezier handle is a sixth of the distance between a point's two neighbours, scaled by
    // tension. Neighbours at x = 0 and x = 12 put the handle 2 units from the point.
    const double k = tension / 6.0;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    // A closed curve needs one more segment, from the last point back to the first.
    const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segments; ++i) {
        const Pt& p0 = at(i - 1);
        const Pt& p1 = at(i);
        const Pt& p2 = at(i + 1);
        const Pt& p3 = at(i + 2);
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                       p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}

std::vector<Pt> mirrored(const std::vector<Pt>& half, double axis) {
    std::vector<Pt> out = half;
    // Walking backwards continues the outline from where the half ends. About axis 0, (0,5),
    // (3,0), (0,-5) gains just (-3,0). The axis test is exact, so a point slightly off the axis is
    // mirrored as a near duplicate.
    for (auto it = half.rbegin(); it != half.rend(); ++it) {
        if (it->x != axis) out.push_back({2 * axis - it->x, it->y});
    }
    return out;
}

void fillShaded(cairo_t* cr, const Rgb& fill, double shade) {
    const Box b = pathBox(cr);
    const double w = b.x1 - b.x0;
    const double h = b.y1 - b.y0;
    if (w <= 0 || h <= 0) return;
    const double up = upSign(cr);
    // The light sits 36% from the left and 30% below the visible top, which is y1 when y grows up
    // and y0 when it grows down.
    const double lightX = b.x0 + 0.36 * w;
    const double lightY = up > 0 ? b.y1 - 0.3 * h : b.y0 + 0.3 * h;
    // Reaches the farthest corner of the box, so the darkest stop falls there. A 100 x 100 box
    // gives hypot(64, 70), about 95.
    const double radius = std::hypot(std::max(lightX - b.x0, b.x1 - lightX), std::max(h * 0.7, h * 0.3));
    cairo_pattern_t* p = cairo_pattern_create_radial(lightX, lightY, 0, lightX, lightY, radius);
    addStop(p, 0.0, fill.lighter(0.22));
    addStop(p, 0.55, fill);
    addStop(p, 1.0, fill.darker(shade));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this releases just the local one.
    cairo_pattern_destroy(p);
}

void outline(cairo_t* cr, const Rgb& fill, double width, double darken) {
    // A zero width skips the stroke but leaves the path, so shape can still clear it.
    if (width <= 0) return;
    setColor(cr, fill.darker(darken));
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
}

void shape(cairo_t* cr, const Rgb& fill, double outlineWidth, double shade, double darken) {
    fillShaded(cr, fill, shade);
    // The stroke is centred on the edge, so it must follow the fill: its inner half would
    // otherwise be covered.
    outline(cr, fill, outlineWidth, darken);
    cairo_new_path(cr);
}

void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The scale must be in force when the source is set, because cairo fixes a pattern to the user
    // space of that moment. The unit circle and its gradient then stretch into the same ellipse.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    addStop(p, 0.0, palette::kWhite, alpha);
    addStop(p, 0.6, palette::kWhite, alpha * 0.5);
    addStop(p, 1.0, palette::kWhite, 0.0);
    cairo_set_source(cr, p);
    // The arc joins any path already present, which would be filled and cleared with it, so call
    // this with an empty path.
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void fillPattern(cairo_t* cr, Pattern pattern, const Rgb& ink, double cell, double alpha) {
    if (pattern == Pattern::None || cell <= 0) return;
    const Box b = pathBox(cr);
    // Clipping consumes the path and restoring the context does not bring it back, so a copy is
    // kept and appended at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    setColor(cr, ink, alpha);
    const double w = b.x1 - b.x0;
    const double h = b.y1 - b.y0;
    switch (pattern) {
        case Pattern::Stripes:
            for (double y = b.y0; y <= b.y1; y += cell) cairo_rectangle(cr, b.x0, y, w, cell * 0.4);
            cairo_fill(cr);
            break;
        case Pattern::Diagonal:
            cairo_set_line_width(cr, cell * 0.3);
            // Lines slant by the full height h, so they begin h to the left to cover the lower
            // corner. A box 10 wide and 6 high gets its first line from (-6,0) to (0,6).
            for (double x = b.x0 - h; x <= b.x1; x += cell) {
                cairo_move_to(cr, x, b.y0);
                cairo_line_to(cr, x + h, b.y1);
            }
            cairo_stroke(cr);
            break;
        case Pattern::Dots:
            grid(b, cell, true,
                 [&](double x, double y, int) { ellipse(cr, x, y, cell * 0.17, cell * 0.17); });
            cairo_fill(cr);
            break;
        case Pattern::Checks:
            grid(b, cell, false, [&](double x, double y, int row) {
                if ((static_cast<int>(std::floor((x - b.x0) / cell)) + row) % 2 == 0) {
                    cairo_rectangle(cr, x, y, cell, cell);
                }
            });
            setColor(cr, ink, alpha * 0.6);
            cairo_fill(cr);
            break;
        case Pattern::Plaid:
            setColor(cr, ink, alpha * 0.45);
            for (double y = b.y0; y <= b.y1; y += cell) cairo_rectangle(cr, b.x0, y, w, cell * 0.3);
            for (double x = b.x0; x <= b.x1; x += cell) cairo_rectangle(cr, x, b.y0, cell * 0.3, h);
            // Both sets of bars are filled as one path, so their crossings are no denser than the
            // bars themselves.
            cairo_fill(cr);
            setColor(cr, ink, alpha * 0.8);
            cairo_set_line_width(cr, cell * 0.06);
            // Centres the thin line in the gap between bars: a bar covers 0 to 0.3 of the cell,
            // and 0.65 is midway from 0.3 to 1.
            for (double y = b.y0 + cell * 0.65; y <= b.y1; y += cell) {
                cairo_move_to(cr, b.x0, y);
                cairo_line_to(cr, b.x1, y);
            }
            cairo_stroke(cr);
            break;
        case Pattern::Stars:
            grid(b, cell, true,
                 [&](double x, double y, int) { star(cr, x, y, cell * 0.26, cell * 0.11, 5); });
            cairo_fill(cr);
            break;
        case Pattern::Hearts:
            grid(b, cell, true, [&](double x, double y, int) { heart(cr, x, y, cell * 0.42); });
            cairo_fill(cr);
            break;
        case Pattern::Flowers:
            grid(b, cell, true, [&](double x, double y, int) {
                for (int k = 0; k < 5; ++k) {
                    const double a = k * 2 * kPi / 5;
                    ellipse(cr, x + std::cos(a) * cell * 0.14, y + std::sin(a) * cell * 0.14, cell * 0.1,
                            cell * 0.1);
                }
            });
            // The petals must be painted before the centres are added, since the centres need
            // their own colour and lie on top.
            cairo_fill(cr);
            grid(b, cell, true,
                 [&](double x, double y, int) { ellipse(cr, x, y, cell * 0.07, cell * 0.07); });
            setColor(cr, palette::kWhite, alpha * 0.9);
            cairo_fill(cr);
            break;
        case Pattern::Zigzag:
            cairo_set_line_width(cr, cell * 0.16);
            // Rows are 0.8 cells apart and start on the same phase, so they run parallel. With
            // cell 10, vertices come every 5 units, alternately 2.5 above and below the row line.
            for (double y = b.y0; y <= b.y1 + cell; y += cell * 0.8) {
                bool high = true;
                cairo_move_to(cr, b.x0 - cell, y);
                for (double x = b.x0 - cell; x <= b.x1 + cell; x += cell * 0.5, high = !high) {
                    cairo_line_to(cr, x, y + (high ? cell * 0.25 : -cell * 0.25));
                }
            }
            cairo_stroke(cr);
            break;
        case Pattern::Lace:
            cairo_set_line_width(cr, cell * 0.07);
            grid(b, cell, true, [&](double x, double y, int) {
                ellipse(cr, x, y, cell * 0.32, cell * 0.32);
                ellipse(cr, x, y, cell * 0.12, cell * 0.12);
            });
            cairo_stroke(cr);
            break;
        case Pattern::None:
            break;
    }
    // Drops the clip before the path is put back, so the caller can still stroke outside the
    // shape.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void sparkles(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed, double size) {
    Rng rng(Rng::seedOf({0x5ba4c1e5u, seed}));
    cairo_save(cr);
    // Discards the caller's path, which the restore below does not recover.
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i) {
        // Position and size are drawn in a fixed order; adding or moving a draw changes the
        // sparkles that follow.
        const double cx = x + rng.uniform() * w;
        const double cy = y + rng.uniform() * h;
        const double s = size * rng.uniform(0.6, 1.2);
        star(cr, cx, cy, s, s * 0.25, 4);
        setColor(cr, i % 2 == 0 ? palette::kGold.lighter(0.2) : palette::kWhite, 0.95);
        cairo_fill_preserve(cr);
        setColor(cr, palette::kGold.darker(0.2), 0.9);
        cairo_set_line_width(cr, size * 0.12);
        // This stroke clears the star, so the next one starts from an empty path.
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace assetgen::draw
