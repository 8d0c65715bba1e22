// The background family: the 47 scenes, in a few jobs of consecutive numbers, and their palette thumbnails.
#include <string>

#include "FileWrite.h"
#include "Jobs.h"
#include "SheetWriter.h"
#include "backgrounds/Backgrounds.h"

namespace assetgen {

// Splits the painting of the numbered scenes into jobs that each write a run of full-size PNGs,
// and adds one job that paints them all again as small frames of a single sheet. Nothing is drawn
// here; painting starts when a job's function is called with the output root. The jobs share no
// images, so they can run in parallel and in any order.
std::vector<Job> backgroundJobs() {
    constexpr int kPerJob = 6;
    std::vector<Job> jobs;
    for (int first = 0; first < scene::kBackgroundCount; first += kPerJob) {
        // Inclusive, and cut short for the final run: with 47 scenes, first = 42 gives min(48, 47)
        // - 1 = 46, a job of five.
        const int last = std::min(first + kPerJob, scene::kBackgroundCount) - 1;
        jobs.push_back({"texture/bg/bg_" + std::to_string(first) + "-" + std::to_string(last),
                        [first, last](const std::filesystem::path& root) {
                            for (int n = first; n <= last; ++n) {
                                Image image(static_cast<int>(scene::kBackgroundWidth),
                                            static_cast<int>(scene::kBackgroundHeight));
                                cairo_t* cr = cairo_create(image.surface());
                                scene::paintBackground(cr, n);
                                cairo_destroy(cr);
                                // Cairo may still hold pending drawing, so it is completed before
                                // the pixels are read.
                                cairo_surface_flush(image.surface());
                                writePng(root / ("texture/bg/bg_" + std::to_string(n) + ".png"), image);
                            }
                        }});
    }
    jobs.push_back({"texture/bg/bgthumb", [](const std::filesystem::path& root) {
                        std::vector<TrimmedFrame> frames;
                        for (int n = 0; n < scene::kBackgroundCount; ++n) {
                            // Painted at the small size, not scaled down from the full picture: the same
                            // shapes, drawn sharp at the pixels the cell shows.
                            Image image(scene::kThumbnailWidth, scene::kThumbnailHeight);
                            cairo_t* cr = cairo_create(image.surface());
                            // The factors differ slightly (95 / 621 = 0.1530, 168 / 1104 =
                            // 0.1522), so the scene fills the rounded width exactly.
                            cairo_scale(cr, scene::kThumbnailWidth / scene::kBackgroundWidth,
                                        scene::kThumbnailHeight / scene::kBackgroundHeight);
                            scene::paintBackground(cr, n);
                            cairo_destroy(cr);
                            cairo_surface_flush(image.surface());
                            frames.push_back(trimFrame("bgthumb_" + std::to_string(n) + ".png", image));
                        }
                        // Throws if the frames outgrow one sheet, which fails this job alone.
                        writeSheet(root / "texture/bg/bgthumb", "bgthumb", 0, frames);
                    }});
    return jobs;
}

}  // namespace assetgen
