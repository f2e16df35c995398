#include "platform/qt/pdfwriterdc.h"

#include <QIODevice>

namespace platform::qt {

PdfWriterDc::PdfWriterDc(const PdfSettings& settings, QIODevice& device) : m_writer(&device)
{
    if (!device.isOpen()) device.open(QIODevice::WriteOnly);
    m_writer.setPdfVersion(static_cast<QPagedPaintDevice::PdfVersion>(settings.pdfVersion));
    m_writer.setResolution(settings.resolution);
    m_writer.setPageLayout(settings.layout);
    m_writer.setTitle(settings.title);
    m_writer.setCreator(settings.creator);
    m_dc.emplace(m_writer, settings.resolution);
    // Nobody asks where a PDF was drawn on, and every sign would mark it.
    m_dc->KeepDrawnBounds(false);
}

bool PdfWriterDc::NewPage() { return m_dc && m_dc->NewPage(); }

} // namespace platform::qt
