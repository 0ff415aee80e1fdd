#pragma once
// Typed fields of a data set. A field reads the data set's current record (or the record a
// TRecordPeek points it at), so a field object is a view of one column, not a value.
//
// Persistent fields are declared in a form resource inside their data set; opening the data set
// checks each against the file's field of the same name (present, of a matching type and size).
// A data set without persistent fields makes default fields for every field of its file.

#include "platform/vcl/Component.h"

#include <string>

namespace zp {

class TDataSet;

enum TFieldType { ftUnknown, ftString, ftFloat, ftBoolean };

class TField : public TComponent {
    ZP_CLASS(TField, TComponent)
public:
    explicit TField(TComponent* owner);
    ~TField() override;

    TDataSet* DataSet() const { return m_dataSet; }
    // Joins the data set's field list (leaving the old one's); the data set must be closed.
    void SetDataSet(TDataSet* dataSet);
    const std::string& FieldName() const { return m_fieldName; }
    void SetFieldName(const std::string& name) { m_fieldName = name; }
    virtual TFieldType DataType() const { return ftUnknown; }
    // The index of the file's field this one reads; -1 while the data set is closed.
    int FieldNo() const { return m_fieldNo; }
    const std::string& DisplayLabel() const { return m_displayLabel.empty() ? m_fieldName : m_displayLabel; }
    void SetDisplayLabel(const std::string& label) { m_displayLabel = label; }

    virtual std::string AsString() const;
    virtual double AsFloat() const;
    virtual bool AsBoolean() const;
    // The text a grid shows for the value.
    virtual std::string DisplayText() const { return AsString(); }
    bool IsNull() const;

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* component) override;

    static void DefineClassProperties(TPropertyTable<TField>& p);

private:
    friend class TDataSet;
    TDataSet* m_dataSet = nullptr;
    std::string m_fieldName;
    std::string m_displayLabel;
    int m_fieldNo = -1;
};

class TStringField : public TField {
    ZP_CLASS(TStringField, TField)
public:
    explicit TStringField(TComponent* owner);
    TFieldType DataType() const override { return ftString; }
    // The width of the field in the file, in characters.
    int Size() const { return m_size; }
    void SetSize(int size) { m_size = size; }
    static void DefineClassProperties(TPropertyTable<TStringField>& p);

private:
    int m_size = 20;
};

class TFloatField : public TField {
    ZP_CLASS(TFloatField, TField)
public:
    explicit TFloatField(TComponent* owner);
    TFieldType DataType() const override { return ftFloat; }
    std::string AsString() const override;
};

class TBooleanField : public TField {
    ZP_CLASS(TBooleanField, TField)
public:
    explicit TBooleanField(TComponent* owner);
    TFieldType DataType() const override { return ftBoolean; }
    std::string AsString() const override;
};

// The shortest text that reads back as value (up to 15 significant digits), as numbers show.
std::string FloatToStr(double value);

} // namespace zp
