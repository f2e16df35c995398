#include "platform/qt/parallelpdf.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "common/safefilewriter.h"
#include "platform/bandpool.h"
#include "platform/qt/ostreamdevice.h"
#include "platform/qt/pdfwriterdc.h"

namespace platform::qt {

class ParallelPdf::Writer {
public:
    explicit Writer(const PdfSettings& settings) : m_pdf(settings, m_device) {}

    [[nodiscard]] bool IsValid() const { return m_pdf.IsValid(); }
    QPainterDc& GetDc() { return m_pdf.GetDc(); }
    bool NewPage() { return m_pdf.NewPage(); }
    // Ends the document and hands it out: moved, not copied, as the part of
    // a long printout runs to tens of megabytes.
    std::string Finish()
    {
        m_pdf.End();
        return std::move(m_bytes).str();
    }

private:
    std::ostringstream m_bytes;
    OstreamDevice m_device{m_bytes};
    PdfWriterDc m_pdf;
};

// Writing a page is mostly compressing it, and the pages share nothing:
// every core shortens a long printout, where a paint in bands stops at a few.
int ParallelPdf::Threads() { return BandPool::MachineThreads(); }

ParallelPdf::ParallelPdf(const QPrinter& printer, int threads)
    : m_settings(PdfSettings::Of(printer)),
      m_model(std::make_unique<Writer>(m_settings)),
      m_recording(std::make_unique<RecordingDc>(m_model->GetDc()))
{
    const int workers = std::max(1, threads);
    // Two pages in hand for each worker keep them busy while the caller
    // draws the next, and no more waits in memory.
    m_capacity = static_cast<std::size_t>(2 * workers);
    m_threads.reserve(static_cast<std::size_t>(workers));
    for (int i = 0; i < workers; ++i) m_threads.emplace_back([this] { Work(); });
}

ParallelPdf::~ParallelPdf()
{
    // Pages not written yet have nowhere to go.
    {
        const std::scoped_lock lock(m_mutex);
        m_queue.clear();
    }
    Close();
}

bool ParallelPdf::IsValid() const { return m_model->IsValid(); }

bool ParallelPdf::NewPage()
{
    Hand(m_recording->TakePage(SpareTape()));
    const std::scoped_lock lock(m_mutex);
    return m_error.empty();
}

void ParallelPdf::Hand(DcTape tape)
{
    std::unique_lock lock(m_mutex);
    m_room.wait(lock, [this] { return m_queue.size() < m_capacity || m_closed; });
    if (m_closed) return;
    m_queue.push_back({std::move(tape), m_nextIndex++});
    lock.unlock();
    m_work.notify_one();
}

DcTape ParallelPdf::SpareTape()
{
    const std::scoped_lock lock(m_mutex);
    if (m_spare.empty()) return {};
    DcTape tape = std::move(m_spare.back());
    m_spare.pop_back();
    return tape;
}

std::optional<ParallelPdf::Page> ParallelPdf::Take()
{
    std::unique_lock lock(m_mutex);
    m_work.wait(lock, [this] { return !m_queue.empty() || m_closed; });
    if (m_queue.empty()) return std::nullopt;
    Page page = std::move(m_queue.front());
    m_queue.pop_front();
    lock.unlock();
    m_room.notify_one();
    return page;
}

void ParallelPdf::Fail(std::string text)
{
    const std::scoped_lock lock(m_mutex);
    if (m_error.empty()) m_error = std::move(text);
}

void ParallelPdf::Work()
{
    // Made on this thread on its first page: a writer's fonts and painter
    // belong to the thread that uses them, and a thread given no page
    // writes no part.
    std::optional<Writer> writer;
    PdfPart part;
    bool failed = false;
    // A failed thread goes on taking pages, so that the caller never waits
    // for room that does not come.
    while (auto page = Take()) {
        if (failed) continue;
        try {
            if (!writer) {
                writer.emplace(m_settings);
                if (!writer->IsValid()) throw std::runtime_error("the PDF writer could not start");
            } else if (!writer->NewPage()) {
                throw std::runtime_error("the PDF writer refused a page");
            }
            page->tape.Replay(writer->GetDc());
            part.pages.push_back(page->index);
            const std::scoped_lock lock(m_mutex);
            m_spare.push_back(std::move(page->tape));
        } catch (const std::exception& error) {
            failed = true;
            Fail(error.what());
        }
    }
    if (failed || !writer) return;
    try {
        part.bytes = writer->Finish();
        const std::scoped_lock lock(m_mutex);
        m_parts.push_back(std::move(part));
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void ParallelPdf::Close()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_closed = true;
    }
    m_work.notify_all();
    m_room.notify_all();
    m_threads.clear();
}

std::expected<void, qs::Error> ParallelPdf::Finish(const std::filesystem::path& file)
{
    if (!IsValid()) return qs::ErrorResult("The PDF could not be started.");
    if (m_closed) return qs::ErrorResult("The PDF has been finished already.");
    Hand(m_recording->TakePage());
    Close();
    if (!m_error.empty()) return qs::ErrorResult("The PDF could not be written: " + m_error + ".");
    // Joined straight into the file: a big document is not held twice.
    std::string joinError;
    auto written = qs::SafeFileWriter::Write(file, [this, &joinError](std::ostream& out) {
        if (const auto joined = JoinPdfParts(m_parts, out); !joined) {
            joinError = joined.error();
            out.setstate(std::ios::failbit);
        }
    });
    if (!joinError.empty()) return qs::ErrorResult("The PDF's parts could not be joined: " + joinError);
    return written;
}

} // namespace platform::qt
