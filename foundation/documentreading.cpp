/*
 * Keeps the document reads as a chain through m_outer with `current` at the innermost, which is
 * where unread records are noted and defaults are kept.
 */
#include "foundation/documentreading.h"

namespace {

// The document being read; everything runs on the GUI thread.
UvoDocumentReading *current = nullptr;

} // namespace

UvoDocumentReading::UvoDocumentReading() : m_outer(current)
{
    current = this;
}

UvoDocumentReading::~UvoDocumentReading()
{
    // Readings must end in reverse order of their start, or `current` would be left dangling.
    current = m_outer;
}

bool UvoDocumentReading::active()
{
    return current != nullptr;
}

const void *UvoDocumentReading::findDefaults(const QString &key)
{
    if (!current)
        return nullptr;
    const auto found = current->m_defaults.constFind(key);
    return found == current->m_defaults.cend() ? nullptr : found->get();
}

void UvoDocumentReading::storeDefaults(const QString &key, std::shared_ptr<const void> record)
{
    if (current)
        current->m_defaults.insert(key, std::move(record));
}

void noteUnreadRecord(UvoRecordKind kind)
{
    if (!current)
        return;
    // Under a Function owner on page 2, an unread Style record is noted as Function, page 2.
    const UvoUnreadPart part{current->m_ownerDepth > 0 ? current->m_owner : kind, current->m_page};
    if (!current->m_parts.contains(part))
        current->m_parts.append(part);
}

UvoUnreadAs::UvoUnreadAs(UvoRecordKind owner) : m_reading(current)
{
    // Just the step from 0 to 1 sets the owner; nested ones only count.
    if (m_reading && m_reading->m_ownerDepth++ == 0)
        m_reading->m_owner = owner;
}

UvoUnreadAs::~UvoUnreadAs()
{
    if (m_reading)
        --m_reading->m_ownerDepth;
}
