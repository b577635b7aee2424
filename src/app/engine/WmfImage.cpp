#include "app/engine/WmfImage.h"

#include <QFile>

#include <cstddef>
#include <cstdlib>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}
#include <gd.h>  // the gd bundled with libwmf

namespace kesto {

namespace {

// libwmf leaves the image it drew into to its caller but exports no function
// that frees it. Its gd allocates with malloc; this frees what gdImageDestroy
// of that gd frees, in the same order.
void FreeGdImage(void* image) {
    auto* im = static_cast<gdImagePtr>(image);
    if (!im) return;
    if (im->pixels) {
        for (int i = 0; i < im->sy; ++i) std::free(im->pixels[i]);
        std::free(im->pixels);
    }
    if (im->tpixels) {
        std::free(im->_tpixels);
        std::free(im->tpixels);
    }
    std::free(im->polyInts);
    std::free(im->style);
    if (im->clip) {
        std::free(im->clip->list);
        std::free(im->clip);
    }
    std::free(im);
}

}  // namespace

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
        if (api) wmf_api_destroy(api);
        return {};
    }
    QImage out;
    void* image = nullptr;
    bool opened = false;
    do {
        if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(data.data()), long(data.size())) != wmf_E_None)
            break;
        opened = true;
        wmfD_Rect bbox{};
        if (wmf_scan(api, 0, &bbox) != wmf_E_None) break;
        unsigned int width = 0, height = 0;
        if (wmf_display_size(api, &width, &height, 72, 72) != wmf_E_None) break;
        if (width == 0 || height == 0 || width > 8000 || height > 8000) break;
        wmf_gd_t* dd = WMF_GD_GetData(api);
        dd->type = wmf_gd_image;
        dd->bbox = bbox;
        dd->width = width;
        dd->height = height;
        const wmf_error_t played = wmf_play(api, 0, &bbox);
        image = dd->gd_image;
        if (played != wmf_E_None || !image) break;
        const int* pixels = wmf_gd_image_pixels(dd->gd_image);
        if (!pixels) break;
        out = QImage(int(width), int(height), QImage::Format_RGB32);
        for (unsigned int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(int(y)));
            for (unsigned int x = 0; x < width; ++x) {
                const unsigned int p = unsigned(pixels[y * width + x]);
                line[x] = qRgb(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF));
            }
        }
    } while (false);
    if (opened) wmf_mem_close(api);
    wmf_api_destroy(api);
    FreeGdImage(image);
    return out;
}

}  // namespace kesto
