-- Before a backup: a row whose foreign key names a row that is gone gets what the key's own
-- action would have given it (on delete set null: the column is emptied; on delete cascade: the
-- row goes), so that the copy restores. Such rows can only come from a referential action that
-- a trigger undid; the check after this one (backup-check.sql) refuses whatever is left.
-- Prints one line "table|constraint|rows" per key it put right.
do $$
declare
  k record;
  v_satir bigint;
begin
  for k in
    select con.conname, con.conrelid::regclass as tabelle, con.confrelid::regclass as hedef, con.confdeltype,
           (select string_agg(format('%I is not null', a.attname), ' and ' order by i.i)
              from unnest(con.conkey) with ordinality i(attnum, i)
              join pg_attribute a on a.attrelid = con.conrelid and a.attnum = i.attnum) as dolu,
           (select string_agg(format('%I = null', a.attname), ', ' order by i.i)
              from unnest(con.conkey) with ordinality i(attnum, i)
              join pg_attribute a on a.attrelid = con.conrelid and a.attnum = i.attnum) as bosalt,
           (select string_agg(format('p.%I = c.%I', pa.attname, ca.attname), ' and ' order by i.i)
              from unnest(con.conkey, con.confkey) with ordinality i(catt, patt, i)
              join pg_attribute ca on ca.attrelid = con.conrelid and ca.attnum = i.catt
              join pg_attribute pa on pa.attrelid = con.confrelid and pa.attnum = i.patt) as eslesme
      from pg_constraint con
      join pg_class rel on rel.oid = con.conrelid
      join pg_namespace n on n.oid = rel.relnamespace
     where con.contype = 'f' and con.convalidated and con.conparentid = 0 and con.confdeltype in ('n', 'c')
       and rel.relkind = 'r' and n.nspname not in ('pg_catalog', 'information_schema')
  loop
    if k.confdeltype = 'n' then
      execute format('update %s c set %s where %s and not exists (select 1 from %s p where %s)',
                     k.tabelle, k.bosalt, k.dolu, k.hedef, k.eslesme);
    else
      execute format('delete from %s c where %s and not exists (select 1 from %s p where %s)',
                     k.tabelle, k.dolu, k.hedef, k.eslesme);
    end if;
    get diagnostics v_satir = row_count;
    if v_satir > 0 then
      raise notice '%|%|%', k.tabelle, k.conname, v_satir;
    end if;
  end loop;
end
$$;
