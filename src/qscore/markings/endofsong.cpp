/*
 * Keeps the flags that say how a final bar acts and moves them to and from its dialog. Each setter
 * passes through EditField, and the dialog is applied through those same setters inside one
 * operation.
 */
#include "qscore/markings/endofsong.h"

#include "common/logger.h"
#include "qscore/song/isong.h"

namespace qs {

EndOfSong::EndOfSong(const ScoreServices& services, Tick tick) : JumpImpl(services, tick, ObjectType::EndOfSong) {}

int EndOfSong::GetClassNumber() const { return 277; }

std::string EndOfSong::GetTypeName() const { return "EndOfSong"; }

bool EndOfSong::IsStaveAttribute() const { return true; }

std::shared_ptr<IUndoable> EndOfSong::CloneForUndo() const { return std::make_shared<EndOfSong>(*this); }

void EndOfSong::CopyFrom(const IPersistable& other)
{
    JumpImpl::CopyFrom(other);
    // A source of another class still hands over the common fields copied above; the flags here
    // then keep their values.
    if (const auto* mark = dynamic_cast<const EndOfSong*>(&other)) {
        m_ignore = mark->m_ignore;
        m_treatAsPart = mark->m_treatAsPart;
        m_treatAsEnd = mark->m_treatAsEnd;
        m_justify = mark->m_justify;
    }
}

void EndOfSong::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const EndOfSong*>(saved.get()) != nullptr, "unable to lock song.");
}

void EndOfSong::SetIgnore(bool ignore) { EditField(ignore, m_ignore); }

void EndOfSong::SetTreatAsPart(bool treatAsPart) { EditField(treatAsPart, m_treatAsPart); }

void EndOfSong::SetTreatAsEnd(bool treatAsEnd) { EditField(treatAsEnd, m_treatAsEnd); }

void EndOfSong::SetJustify(bool justify) { EditField(justify, m_justify); }

dlg::EndOfSongArgs EndOfSong::GetDialogArgs() const
{
    dlg::EndOfSongArgs args;
    // The flags are tested in a fixed order, so ignore wins over part and part over end: a mark
    // with both part and end set shows choice 1.
    args.choice = m_ignore ? 0 : m_treatAsPart ? 1 : m_treatAsEnd ? 2 : 0;
    args.justify = m_justify;
    return args;
}

void EndOfSong::ApplyDialogArgs(const dlg::EndOfSongArgs& args)
{
    if (!StartOperation("Edit End of Song")) return;
    // All three are cleared before one is set, so the choices exclude each other. Going from end
    // to part, choice 1 leaves only the part flag on.
    SetIgnore(false);
    SetTreatAsPart(false);
    SetTreatAsEnd(false);
    switch (args.choice) {
    case 0:
        SetIgnore(true);
        break;
    case 1:
        SetTreatAsPart(true);
        break;
    case 2:
        SetTreatAsEnd(true);
        break;
    default:
        break;
    }
    SetJustify(args.justify);
}

} // namespace qs
