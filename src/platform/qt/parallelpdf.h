#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/error.h"
#include "platform/dctape.h"
#include "platform/pdfjoin.h"
#include "platform/qt/pdfsettings.h"
#include "platform/recordingdc.h"

class QPrinter;

namespace platform::qt {

// Writes a document's pages as PDF on several threads. The caller draws page
// after page on the recording device context handed out here, which measures
// text and answers for the device as the printer's PDF would; each finished
// page goes to a worker thread, which plays it on a PDF of its own in memory.
// At the end the workers' PDFs are joined into one file, the pages in the
// order they were drawn. The caller waits while the workers have enough pages
// in hand, so a long document never waits whole in memory.
class ParallelPdf {
public:
    // The threads a PDF is written on: as many as the machine has.
    [[nodiscard]] static int Threads();

    // Pages as the printer lays them out (page layout, resolution, document
    // name, creator), written on `threads` worker threads (one at least).
    ParallelPdf(const QPrinter& printer, int threads);
    // Stops the workers; with no Finish nothing is written.
    ~ParallelPdf();
    ParallelPdf(const ParallelPdf&) = delete;
    ParallelPdf& operator=(const ParallelPdf&) = delete;

    // False when the PDF cannot be drawn at all.
    [[nodiscard]] bool IsValid() const;
    // Where the pages are drawn, the first from the start.
    [[nodiscard]] Dc& GetDc() { return *m_recording; }
    // Ends the page drawn and begins the next one; false once a worker has
    // failed, as drawing on would be lost.
    bool NewPage();
    // Ends the last page, waits for the workers and writes the whole PDF to
    // the file, or leaves whatever was there as it was and tells why not.
    std::expected<void, qs::Error> Finish(const std::filesystem::path& file);

private:
    // A PDF in memory with a device context drawing on it.
    class Writer;
    struct Page {
        DcTape tape;
        int index{};
    };

    void Hand(DcTape tape);
    // A tape a worker is done with, to record the next page on: memory taken
    // on one thread and given back on another costs both of them a lock.
    DcTape SpareTape();
    // The next page to write; none once the queue is closed and empty.
    std::optional<Page> Take();
    void Work();
    // Stops taking pages and waits for the workers.
    void Close();
    void Fail(std::string text);

    PdfSettings m_settings;
    std::unique_ptr<Writer> m_model;
    std::unique_ptr<RecordingDc> m_recording;
    int m_nextIndex{0};
    std::size_t m_capacity{};

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_room;
    std::deque<Page> m_queue;
    std::vector<DcTape> m_spare;
    bool m_closed{false};
    std::vector<PdfPart> m_parts;
    std::string m_error;
    std::vector<std::jthread> m_threads;
};

} // namespace platform::qt
