/*
 * Ties each field to a data set in both directions: SetDataSet and the destructor keep the data
 * set's field list in step, and form streaming sets the parent through SetDataSet. Value reads
 * forward to the data set's Read methods only while it is open and the field is bound to a file
 * field; otherwise they give empty, zero, false and null. FloatToStr turns numbers into the
 * shortest text that reads back exactly.
 */
#include "platform/data/Fields.h"

#include "platform/data/DataSet.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zp {

TField::TField(TComponent* owner)
    : TComponent(owner)
{
}

TField::~TField()
{
    // A field freed while its data set is open simply stops being one of its fields.
    if (m_dataSet)
        m_dataSet->RemoveField(this);
}

void TField::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    // A field cannot move while either data set is open, and the throw happens before either list
    // changes.
    if ((m_dataSet && m_dataSet->Active()) || (dataSet && dataSet->Active()))
        throw EDatabaseError(Name() + ": cannot change the data set of a field while it is open");
    if (m_dataSet)
        m_dataSet->RemoveField(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->AddField(this);
}

TComponent* TField::GetParentComponent() const { return m_dataSet; }

void TField::SetParentComponent(TComponent* component)
{
    if (auto* dataSet = dynamic_cast<TDataSet*>(component))
        SetDataSet(dataSet);
}

std::string TField::AsString() const
{
    // m_fieldNo stays -1 until the data set binds the field, so an unbound field reads as empty
    // instead of reaching the Read methods.
    return m_dataSet && m_dataSet->Active() && m_fieldNo >= 0 ? m_dataSet->ReadString(*this) : std::string();
}

double TField::AsFloat() const
{
    return m_dataSet && m_dataSet->Active() && m_fieldNo >= 0 ? m_dataSet->ReadFloat(*this) : 0.0;
}

bool TField::AsBoolean() const
{
    return m_dataSet && m_dataSet->Active() && m_fieldNo >= 0 && m_dataSet->ReadBoolean(*this);
}

bool TField::IsNull() const
{
    return !m_dataSet || !m_dataSet->Active() || m_fieldNo < 0 || m_dataSet->ReadNull(*this);
}

void TField::DefineClassProperties(TPropertyTable<TField>& p)
{
    p.String("FieldName", &TField::FieldName, &TField::SetFieldName);
    // The getter reads the raw member, not DisplayLabel(), so a field without its own label stores
    // an empty DisplayLabel rather than a copy of FieldName.
    p.String(
        "DisplayLabel", [](const TField& f) { return f.m_displayLabel; }, &TField::SetDisplayLabel);
}

TStringField::TStringField(TComponent* owner)
    : TField(owner)
{
}

void TStringField::DefineClassProperties(TPropertyTable<TStringField>& p)
{
    p.Integer("Size", &TStringField::Size, &TStringField::SetSize, 20, 1, 255);
}

TFloatField::TFloatField(TComponent* owner)
    : TField(owner)
{
}

std::string TFloatField::AsString() const { return IsNull() ? std::string() : FloatToStr(AsFloat()); }

TBooleanField::TBooleanField(TComponent* owner)
    : TField(owner)
{
}

std::string TBooleanField::AsString() const
{
    return IsNull() ? std::string() : AsBoolean() ? "True" : "False";
}

std::string FloatToStr(double value)
{
    char buffer[40];
    // Tries 1 to 15 significant digits and keeps the first result that reads back exactly. For
    // example, 30 at 1 digit prints "3e+01", which reads back but is refused, so 2 digits give
    // "30".
    for (int digits = 1; digits <= 15; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        // Plain digits for the magnitudes people write that way (30, not 3e+01).
        const double magnitude = std::fabs(value);
        const bool plainExpected = magnitude >= 1e-4 && magnitude < 1e15;
        if (std::strtod(buffer, nullptr) == value && !(plainExpected && std::strchr(buffer, 'e')))
            return buffer;
    }
    // Reached when 15 digits never read back exactly; for example, 1/3 gives "0.333333333333333".
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

} // namespace zp
