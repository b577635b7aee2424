/*
 * Renders a metafile by letting libwmf play it into a PNG in memory, which Qt then decodes. The
 * calls depend on their order: open the data, scan it for its bounds, ask for the size, set up the
 * device, play. A failure at any step gives a null image after the same cleanup.
 */
#include "app/engine/WmfImage.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace kesto {

QImage LoadWmf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray data = f.readAll();
    f.close();
    if (data.size() < 18) return {};

    wmfAPI* api = nullptr;
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        // A failed create may still leave an api object to be freed.
        if (api) wmf_api_destroy(api);
        return {};
    }
    // The picture is played into a PNG written to a memory stream: libwmf
    // then frees its own image when the device closes (an image handed out as
    // a gd image could not be freed through the library).
    char* png = nullptr;
    size_t pngSize = 0;
    FILE* sink = nullptr;
    bool opened = false;
    bool played = false;
    // Runs once; each break leads to the shared cleanup below.
    do {
        wmf_gd_t* dd = WMF_GD_GetData(api);
        if (!(dd->flags & WMF_GD_SUPPORTS_PNG)) break;
        if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(data.data()), long(data.size())) != wmf_E_None)
            break;
        opened = true;
        wmfD_Rect bbox{};
        if (wmf_scan(api, 0, &bbox) != wmf_E_None) break;
        unsigned int width = 0, height = 0;
        if (wmf_display_size(api, &width, &height, 72, 72) != wmf_E_None) break;
        // A picture without area, or with a side over 8000 pixels, is not drawn.
        if (width == 0 || height == 0 || width > 8000 || height > 8000) break;
        sink = open_memstream(&png, &pngSize);
        if (!sink) break;
        dd->type = wmf_gd_png;
        dd->file = sink;
        dd->flags |= WMF_GD_OUTPUT_FILE;
        dd->bbox = bbox;
        dd->width = width;
        dd->height = height;
        played = wmf_play(api, 0, &bbox) == wmf_E_None;
    } while (false);
    if (opened) wmf_mem_close(api);
    wmf_api_destroy(api);
    QImage out;
    if (sink) {
        // The library is closed before its sink. png and pngSize are reliable only once the stream
        // is flushed or closed, so they are read after this.
        fclose(sink);
        if (played && png && pngSize > 0)
            out = QImage::fromData(reinterpret_cast<const uchar*>(png), int(pngSize), "PNG")
                      .convertToFormat(QImage::Format_RGB32);
        // The buffer of open_memstream belongs to the caller, even when playing failed.
        free(png);
    }
    return out;
}

}  // namespace kesto
