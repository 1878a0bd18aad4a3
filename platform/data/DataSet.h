// Records held in memory with one of them current: fields, filter, calculated fields, editing and events. Where the
// records come from and go to is a descendant's business.
#pragma once

#include "AppServer.h"
#include "Field.h"

#include <QObject>
#include <QPointer>

class TDataSource;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum LocateOption { loCaseInsensitive = 0x1, loPartialKey = 0x2 };
using LocateOptions = QFlags<LocateOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

class TDataSet : public QObject
{
public:
    using Handler = std::function<void()>;

    Handler AfterOpen;
    /// Another record became current.
    Handler AfterScroll;
    /// The fields read and write the record being calculated, which need not be the current one.
    Handler OnCalcFields;
    Handler OnNewRecord;
    Handler AfterEdit;
    /// Refuses the save by raising. The record calculated last is the one being saved.
    Handler BeforePost;
    Handler AfterPost;
    Handler AfterDelete;

    /// A field, a comparison and a number, as in "COD_EMPR > 0". Records that fail it, or are null there, are hidden.
    QString Filter;

    TDataSetState State() const { return m_state; }
    bool Active() const { return m_state != dsInactive; }
    bool IsEditing() const { return m_state == dsEdit || m_state == dsInsert; }

    /// Does nothing when the dataset is open.
    void Open();
    void Close();
    /// Reads the records again and stays on the current one if it is still there. A failure leaves the old records.
    void Refresh();

    const std::vector<TField*>& Fields() const { return m_fields; }
    TField* FindField(const QString& name) const;
    TField& FieldByName(const QString& name) const;
    QStringList KeyFields() const;

    int RecordCount() const { return static_cast<int>(m_records.size()); }
    bool IsEmpty() const { return m_records.empty(); }
    /// Counts from 0; -1 in an empty dataset.
    int CurrentRow() const { return m_current; }
    /// Stops at the ends. Raises while a record is being edited.
    void MoveTo(int row);
    void First() { MoveTo(0); }
    /// Moves to the first record that matches, if one does. The options apply to texts.
    bool Locate(const QString& fieldName, const QVariant& value, LocateOptions options = {});
    /// A value of any record, with no move. Calculates the record the first time it is needed.
    QVariant ValueAt(int row, const TField& field);
    /// Makes each record current in turn, events included, without telling the controls, and comes back.
    void ForEach(const Handler& visit);

    /// The new record goes after the last one.
    void Insert();
    void Edit();
    /// Has the controls hand over what was typed into them.
    void UpdateRecord();
    void Post();
    void Cancel();
    void Delete();

protected:
    /// `fields` is the fixed field list, or empty when the fields are whatever the result brings.
    virtual ResultSet Fetch(std::vector<FieldDef> fields) = 0;
    virtual Row Store(std::vector<FieldDef> fields, std::optional<Row> before, std::optional<Row> after) = 0;

private:
    friend class TField;
    friend class TDataSource;

    struct Record {
        Row Stored;
        Row Calculated = {};
        bool IsCalculated = false; ///< a calculation that failed leaves what it had reached, and is tried again
    };

    size_t Enlist(TField& field);
    std::vector<FieldDef> StoredFields() const;
    void DropResultFields();
    void Load(ResultSet result);
    std::function<bool(const Row&)> CompileFilter() const;
    int FindRow(const TField& field, const QVariant& value, LocateOptions options) const;
    int FindSameKey(const Row& row) const;

    QVariant Read(const TField& field) const;
    QVariant ReadStored(const TField& field) const;
    void Write(TField& field, const QVariant& value);
    bool IsValidating() const;

    void Calculate(int row);
    void CalculateOnce(int row);
    void FillLookups();

    void Arrive(int row, bool rowsChanged);
    void RemoveCurrent(int next);
    void RequireBrowsing() const;
    void RequireFilled() const;
    void EndEditing(Record record);

    void Announce(const std::function<void(TDataSource&)>& tell);
    void AnnounceAll();
    void AnnounceData(const TField* field);
    void AnnounceState();
    static void Fire(const Handler& handler);

    TDataSetState m_state = dsInactive;
    std::vector<TField*> m_fields;
    std::vector<std::unique_ptr<TField>> m_resultFields; ///< only without a fixed field list
    size_t m_storedCount = 0;
    size_t m_calculatedCount = 0;

    std::vector<Record> m_records;
    int m_current = -1;
    Record m_beforeEditing;
    int m_rowBeforeInsert = -1;

    int m_calculating = -1;
    bool m_calculationFailed = false;

    QList<QPointer<TDataSource>> m_sources;
    bool m_controlsDisabled = false;
};
