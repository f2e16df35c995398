#pragma once

#include <functional>
#include <vector>

class QPrinter;

namespace platform {
class Dc;
}

namespace qs {

class IQSContext;
class PageWindow;

// Prints the song page by page with the same page layout and display
// objects that draw it on the screen, laid out for the printer. Going away
// it lays out the page the screen showed again and has its display objects
// rebuilt for the screen.
class Printout {
public:
    Printout(IQSContext& context, PageWindow& page);
    ~Printout();
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    // The pages the printer needs: those of the music, or up to a text placed
    // on a later page.
    [[nodiscard]] int PageCount() const;
    // Prints pages first to last (from 1) on the printer, as many copies as
    // it is set to; false when the printer could not start or refused a
    // page. A PDF file is written whole or not at all.
    bool Print(QPrinter& printer, int first, int last);

private:
    // Draws the pages in the order given on the device context, calling
    // newPage between them.
    bool PrintPages(platform::Dc& dc, const std::vector<int>& order, const std::function<bool()>& newPage);

    IQSContext& m_context;
    PageWindow& m_page;
    int m_screenPage;
};

} // namespace qs
