-- What a restore checks of the data, asked of the database itself: every foreign key
-- (a row whose referenced row is missing) and every check constraint that a restore
-- validates. One line per broken constraint: "table|constraint|rows"; no line when the
-- data would load. Read-only: it runs in the snapshot the backup is taken in.
with c as (
  select con.conname, con.conrelid::regclass as tabelle,
         case con.contype
           when 'f' then format(
             'select count(*) as n from %s c where %s and not exists (select 1 from %s p where %s)',
             con.conrelid::regclass,
             (select string_agg(format('c.%I is not null', a.attname), ' and ' order by k.i)
                from unnest(con.conkey) with ordinality k(attnum, i)
                join pg_attribute a on a.attrelid = con.conrelid and a.attnum = k.attnum),
             con.confrelid::regclass,
             (select string_agg(format('p.%I = c.%I', pa.attname, ca.attname), ' and ' order by k.i)
                from unnest(con.conkey, con.confkey) with ordinality k(catt, patt, i)
                join pg_attribute ca on ca.attrelid = con.conrelid and ca.attnum = k.catt
                join pg_attribute pa on pa.attrelid = con.confrelid and pa.attnum = k.patt))
           else format('select count(*) as n from %s where not (%s)',
                       con.conrelid::regclass, pg_get_expr(con.conbin, con.conrelid))
         end as sorgu
    from pg_constraint con
    join pg_class rel on rel.oid = con.conrelid
    join pg_namespace n on n.oid = rel.relnamespace
   where con.contype in ('f', 'c') and con.convalidated and con.conparentid = 0
     and rel.relkind in ('r', 'p')
     and n.nspname not in ('pg_catalog', 'information_schema') and n.nspname !~ '^pg_toast'
)
select tabelle || '|' || conname || '|' || n
  from (select tabelle, conname,
               (xpath('/row/n/text()', query_to_xml(sorgu, false, true, '')))[1]::text::bigint as n
          from c) s
 where n > 0
 order by 1;
